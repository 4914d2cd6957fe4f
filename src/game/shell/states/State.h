#pragma once

#include "game/shell/states/StateView.h"

#include <string>

namespace skyrowan {

// TODO(shell): everything.
/// One screen of the game.
class State : public Object {
public:
    std::string stateID() const { return {}; }
    StateView* view() const { return nullptr; }
};

} // namespace skyrowan
