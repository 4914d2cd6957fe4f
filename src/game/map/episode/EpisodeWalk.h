#pragma once

#include "engine/core/Callback.h"

#include <map>
#include <string>

namespace skyrowan {

class EpisodeView;
class MapPersonagesController;
class TouchEvent;

/// The heroine and her companions on the map: where they stand, the marker at which they last stood in each realm,
/// and their walk on to the next marker after a win. Its `EpisodeView` builds them with the window of episodes and
/// takes them away with it.
class EpisodeWalk {
public:
    explicit EpisodeWalk(EpisodeView& map) : _map(map) {}

    /// The marker at which the personages last stood in the current realm.
    static std::string rememberedSelectorId();
    static void rememberSelectorId(const std::string& id);

    /// Places the personages, and after a win or a finished story lets them walk on.
    void build();
    void clear();
    /// Stops a walk for good as the map leaves the screen.
    void stop();
    void placePersonages(const std::string& pointId);
    void movePlayerAvatar(Callback<> onComplete, bool isAnimate);
    /// After a finished story the personages walk on by themselves, and the next level's start dialog follows.
    void walkAutomatically();
    /// Moves the personages along with a scroll.
    void update();
    MapPersonagesController* personages() const { return _personages; }

private:
    void movePersonages(bool isAnimate);
    void walkTo(const std::string& targetId);
    void finishWalk();
    /// A tap on the heroine is a tap on the marker where she stands.
    void onPersonageTouch(const TouchEvent& event);

    EpisodeView& _map;
    Ref<MapPersonagesController> _personages;
    Callback<> _onWalkComplete;
};

} // namespace skyrowan
