#pragma once

#include "game/shell/MobileRoot.h"
#include "game/shell/states/EmptyState.h"

namespace skyrowan {

class LevelData;

/// The screen of the main map.
// TODO(map): everything.
class MapState : public EmptyState {
public:
    void construct() { State::construct("Lobby"); }
    static void startGameFirstTime(LevelData*) { MobileRoot::instance().startState(MobileRoot::GAME_STATE); }
};

} // namespace skyrowan
