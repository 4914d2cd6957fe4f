#pragma once

#include <string>

namespace skyrowan {

// TODO(shell): the state machine and the layers.
/// The root of all screens.
class MobileRoot {
public:
    static std::string currentStateID() { return ""; }
    static bool isInGameState() { return false; }
};

} // namespace skyrowan
