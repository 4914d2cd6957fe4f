#pragma once

#include <functional>
#include <string_view>

namespace skyrowan {

/// Turns a level's number in its realm into a number that no other level has. With `useGameState`, the game's
/// bonus-level flag counts in place of `isBonusLevel`.
using UniqueLevelFunction =
    std::function<unsigned(unsigned level, std::string_view realm, bool isBonusLevel, bool useGameState)>;

} // namespace skyrowan
