#pragma once

#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

struct Chip;

/// Which chips the field boosters strike, read on the chips' records: the candy bomb's square and the line booster's
/// row or column.
class BoosterStrikes {
public:
    /// What takes a strike on a cell.
    enum On {
        BALL,
        BLOCKER,
        GLASS,
    };

    struct Strike {
        GridPoint cell;
        On on = BALL;

        bool operator==(const Strike&) const = default;
    };

    /// The records on each cell.
    struct Board {
        const Grid<Chip*>& balls;
        const Grid<Chip*>& blockers;
        const Grid<Chip*>& glasses;
    };

    BoosterStrikes() = delete;

    /// The candy bomb's square of three about the cell, column by column from the left, each from the bottom: on each
    /// cell its blocker, or else its ball, or else its glass.
    static std::vector<Strike> square(const Board& board, GridPoint centre);
    /// The cells of that square that its aim marks: those with a ball, or with a blocker other than a hole or a form.
    static std::vector<GridPoint> squareMarks(const Board& board, GridPoint centre);
    /// The line booster's row, if it sweeps rows, or column, column by column from the left, each from the top: on
    /// each cell its ball, unless a net stands for the cell, or else a blocker other than a hole's.
    static std::vector<Strike> line(const Board& board, bool sweepsRows, int line);
    /// The line booster's wait before each of its strikes, on the cells of the chips that it strikes in their order
    /// on a board of `size` cells a side: before the first, `perCell` for each cell from the row's left end or the
    /// column's top to it, whichever way the sweep runs; before each other, for each cell from the one struck before,
    /// empty cells counted.
    static std::vector<double> lineWaits(const std::vector<GridPoint>& cells, bool sweepsRows, int size,
                                         double perCell);
};

} // namespace skyrowan
