#pragma once

#include "game/shell/states/EmptyState.h"

namespace skyrowan {

/// The screen of a level.
// TODO(level): everything.
class GameState : public EmptyState {
public:
    void construct() { State::construct("game"); }
};

} // namespace skyrowan
