#pragma once

#include "game/field/model/LevelInfo.h"
#include "game/player/LevelHelper.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/EmptyState.h"

namespace skyrowan {

class LevelData;

/// The screen of the main map.
// TODO(map): everything.
class MapState : public EmptyState {
public:
    static constexpr auto ON_MAP_STATE_ENTER = EventName{"on_map_state_enter"};
    static MapState* current() { return nullptr; }
    static LevelData* currentLevelData() { return nullptr; }
    void selectLevel(LevelData*, bool /*isLocalLevel*/, const std::string& /*realm*/) {}
    void construct() { State::construct("Lobby"); }
    static void startGameFirstTime(LevelData*) {
        MobileRoot::instance().startState(MobileRoot::GAME_STATE, Value::list({LevelHelper::getLevelById(1)}),
                                          {.parameters = {"1"}});
    }
    static void showLastLevelStart() {}
};

} // namespace skyrowan
