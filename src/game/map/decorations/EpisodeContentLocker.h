#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <string>
#include <vector>

namespace skyrowan {

class ContentLockerTweenProperties;
class ILockerDecoration;
class TweenPackage;

/// A cover of clouds or views over what the player cannot reach yet, which can part and go.
class EpisodeContentLocker : public Sprite {
public:
    static constexpr auto EPISODES_LOCKER = "locker";
    static constexpr auto BETWEEN_EPISODES = "betweenEpisodes";

    /// The parts are those under the type followed by the episode's id, or else under the plain type.
    void construct(const std::string& type, int episodeId = 0);
    void dispose() override;

    /// When the parts have gone it leaves its parent and calls back; without a callback they stay where they went.
    void open(Callback<> onOpened = {});
    /// Builds the cover of its episode anew.
    void reinit();
    /// 0 unless it is an episode's cover.
    int episodeId() const { return _episodeId; }

private:
    void build(const std::string& type, int episodeId);
    void show(ILockerDecoration& part);
    int tweenPart(ILockerDecoration& part, std::string_view group, const Callback<>& onEnded);
    bool startTween(Sprite& sprite, const ContentLockerTweenProperties& record, const Callback<>& onEnded);
    void completeOpening();
    void clear();

    std::vector<Ref<ILockerDecoration>> _parts;
    std::vector<Ref<TweenPackage>> _packages;
    Scope _motions;
    Callback<> _onOpened;
    int _activeTweens = 0;
    int _openings = 0;
    int _episodeId = 0;
};

} // namespace skyrowan
