#pragma once

#include <string_view>

namespace skyrowan {

/// What the device books in the save as a level ends, before it answers or synchronises: the result, the life that
/// comes back or stays spent, what a first win pays, the player's skill, the levels' groups and the unlimited lives,
/// and, for a win, what it moves in the folders above (`WonLevels`).
class LevelBooking {
public:
    LevelBooking() = delete;

    /// Says whether the win raised the balances, which the synchronisation then carries.
    static bool book(int level, int scores, std::string_view realm, std::string_view gameLog);
};

} // namespace skyrowan
