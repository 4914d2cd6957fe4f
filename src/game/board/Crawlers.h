#pragma once

#include "game/board/Gravity.h"

#include <optional>

namespace skyrowan {

/// Where a crawler goes on its step down the board, read on the records. It changes places with the chip below it,
/// or with the chip at a drawn portal's exit when it stands on the entrance, passing over holes; with no chip there
/// it walks down to the first free cell; a wall between keeps it where it is, and it leaves the board once only holes
/// lie below it. The crawler's view carries the step out, shows it and answers the turn.
class Crawlers {
public:
    /// A step by which a crawler changes places with the chip below it.
    struct Swap {
        enum Kind {
            /// With the chip below, past holes.
            PLAIN,
            /// With the chip at the exit of the drawn portal that it stands on.
            THROUGH_PORTAL,
            /// A wall between keeps it where it is.
            HELD_BY_WALL,
        };
        Kind kind = PLAIN;
        /// The chip's cell.
        GridPoint with;

        bool operator==(const Swap&) const = default;
    };

    /// A step of a crawler that has no chip below it to change places with, once the board has looked for lines.
    struct Walk {
        enum Kind {
            /// It walks down its column to the free cell that `walkDown` finds, if any.
            DOWN,
            /// It comes out of the exit of the drawn portal that it stands on, which is free.
            THROUGH_PORTAL,
            /// A wall below it keeps it where it is.
            HELD_BY_WALL,
        };
        Kind kind = DOWN;
        /// The portal's exit.
        GridPoint to;

        bool operator==(const Walk&) const = default;
    };

    Crawlers() = delete;

    /// The crawler's step on the cell, on a board of that many rows, when a chip below it is there to change places
    /// with (`chipBelow`).
    static std::optional<Swap> swapOf(const Gravity::Board& board, GridPoint crawler, int rows);
    /// The crawler's step on the cell when it has no chip to change places with and is not at the bottom.
    static Walk walkOf(const Gravity::Board& board, GridPoint crawler);

    /// A hole that a crawler passes over.
    static bool isGap(const Gravity::Board& board, GridPoint cell);
    /// The exit of a drawn portal whose entrance stands on the cell.
    static std::optional<GridPoint> drawnExit(const Gravity::Board& board, GridPoint cell);
    /// The next cell down from the cell: a drawn portal's exit, or else the one below; none from the bottom row.
    static std::optional<GridPoint> nextCellDown(const Gravity::Board& board, GridPoint from);
    /// The cell of the chip that a crawler on the cell would change places with: the first one down, past holes, on
    /// a board of that many rows; none where a blocker stands in the way, or the chip there is missing, a crawler,
    /// moving, being swapped or blown.
    static std::optional<GridPoint> chipBelow(const Gravity::Board& board, GridPoint crawler, int rows);
    /// The free cell that a crawler on the cell walks down to when no chip is below it; none when a blocker other
    /// than a hole, or another crawler, stands in the way first, or no cell below is free.
    static std::optional<GridPoint> walkDown(const Gravity::Board& board, GridPoint crawler);
    /// Only holes lie below the crawler's cell in its column.
    static bool isAboveOnlyGaps(const Gravity::Board& board, GridPoint crawler);
    /// A wall closes the way between the two cells.
    static bool isWallBetween(const Gravity::Board& board, GridPoint from, GridPoint to);
};

} // namespace skyrowan
