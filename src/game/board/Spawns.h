#pragma once

#include <string_view>

namespace skyrowan {

struct Chip;

/// When a kind that comes out of spawn points (crawlers, marked candy, time bombs, licorice, line destroyers) takes
/// the place of a chip just spawned, counted on a plain record: every so many spent moves, while fewer than its most
/// stand on the board, the next plain ball that a spawn point makes becomes one of the kind. The kinds' views show
/// the chip that the record names.
class Spawns {
public:
    /// What a kind has left to give.
    struct Supply {
        /// Spent moves between two of the kind.
        int every = 0;
        /// The most of the kind on the board for one to come.
        int most = 0;
        /// Moves until the next may come; it may at 0 or below.
        int wait = 0;
    };

    Spawns() = delete;

    /// A chip just spawned that a kind may take: a plain ball, not destroyed.
    static bool isPlaceholder(const Chip* chip);
    /// The kind may give one now, with `live` of it on the board.
    static bool isDue(const Supply& supply, int live);
    /// The placeholder becomes a chip of that kind, and the kind waits its moves again.
    static void take(Supply& supply, Chip& placeholder, std::string_view type);
    /// A move has been spent.
    static void moveSpent(Supply& supply) noexcept { --supply.wait; }
};

} // namespace skyrowan
