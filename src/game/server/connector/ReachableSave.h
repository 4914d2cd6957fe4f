#pragma once

#include <optional>
#include <string>

namespace skyrowan {

class StartGameContract;

/// Tells whether a server's copy of the save lies within what play on this device can reach: the save's record has
/// bound each member to what it holds, and what lies beyond the campaign or the purses of play is no copy of a
/// player's save, so it is refused whole rather than adopted.
class ReachableSave {
public:
    ReachableSave() = delete;

    /// Why no play could reach the save; nothing when play could.
    static std::optional<std::string> unreachable(const StartGameContract& save);
};

} // namespace skyrowan
