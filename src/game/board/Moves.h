#pragma once

#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class Walls;
struct Chip;

/// The search for a swap that would do something, which the hint shows and without which the board is shuffled.
class Moves {
public:
    /// What the search reads of the board.
    struct Board {
        /// The chips' records on each cell.
        const Grid<Chip*>& chips;
        /// A blocker stands on the cell: a drag refuses to swap a chip under any blocker.
        const Grid<bool>& covered;
        /// The walls, on a board that has them.
        const Walls* walls = nullptr;
    };

    Moves() = delete;

    /// The first move, from the left and from the bottom: the cells of its chips, the one to move first; none when
    /// there is none. `swapBlocked` tells the cells whose chip is held in place.
    static std::vector<GridPoint> first(const Board& board, const Grid<bool>& swapBlocked);
    /// Whether moving `mover` onto the target would make a line along the target's row, or else along its column;
    /// if so, `partners` takes the cells of the two chips that it lines up with.
    static bool makesLine(const Board& board, GridPoint target, const Chip* mover, bool alongRow,
                          std::vector<GridPoint>& partners);
    /// A wall between the two cells stops a swap; with `canMatch`, walls that let matches pass do not count.
    static bool isSwapBlocked(const Board& board, GridPoint first, GridPoint second, bool canMatch = false);
};

} // namespace skyrowan
