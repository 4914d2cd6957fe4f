#pragma once

#include <optional>
#include <string>

namespace skyrowan {

/// The wins that were paid for in a level and not yet booked, by the level's key ("Lobby26"): a guaranteed win, or a
/// jigsaw's skip. Each is written with its purchase, so that a game that ends before the level does still owes it, and
/// the win's answer settles it.
class OwedWins {
public:
    /// `moves` come with the win: those of a guaranteed win, none for a skip.
    static void owe(const std::string& levelKey, int moves);
    /// The moves of the win owed at the level; none when no win is owed.
    static std::optional<int> owed(const std::string& levelKey);
    static bool isOwed(const std::string& levelKey) { return owed(levelKey).has_value(); }
    /// The win has been booked.
    static void settle(const std::string& levelKey);
};

} // namespace skyrowan
