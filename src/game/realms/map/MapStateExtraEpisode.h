#pragma once

#include "engine/core/Scope.h"
#include "game/map/MapState.h"

namespace skyrowan {

class AbstractEpisodeManager;
class DialogMobile;
class Event;

/// The map screen of one realm: the main map's, with the realm's levels, the start dialog that fits the realm's kind,
/// and the time-up when the realm's time has run out.
class MapStateExtraEpisode : public MapState {
public:
    void construct(std::string state);

    AbstractEpisodeManager* episodeManager() const { return _episodeManager; }
    void preload(Callback<> onReady) override;
    void onEnter() override;
    void onExit() override;

protected:
    void initView() override;
    void showLevelStart(LevelData* level, const StartHandler& onStart, Realm realm = {}) override;

private:
    void onTimerComplete(Event& event);
    void showServerEpisodeStart(LevelData* level, const StartHandler& onStart, const std::string& realm,
                                const std::string& viewName, const Ref<DialogMobile>& dialog, NodeData* node);

    Weak<AbstractEpisodeManager> _episodeManager;
    Scope _whenActive;
};

} // namespace skyrowan
