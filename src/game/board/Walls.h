#pragma once

#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// The walls between the board's cells: for each cell, the sides that a wall closes, as `StaticBorderID` masks them.
/// Outside the board there are none.
class Walls {
public:
    Walls() = default;
    explicit Walls(int size) : _sides(size) {}

    unsigned sidesAt(GridPoint cell) const { return _sides[cell]; }
    void set(GridPoint cell, unsigned sides) { _sides.set(cell, sides); }

    /// A wall stands between the two cells; with `canMatch`, one that lets matches pass does not count. Only the two
    /// cells are read, and where both have a wall there the left or lower one decides. Nothing stands between cells
    /// of which one lies outside the board.
    bool isSwapBlocked(GridPoint first, GridPoint second, bool canMatch = false) const;
    /// Nothing closes the way down out of the cell.
    bool isOpenBelow(GridPoint from) const;
    /// A chip can slide from the cell to the one below `side`, round either corner.
    bool canSlide(GridPoint from, GridPoint side) const;

private:
    Grid<unsigned> _sides;
};

} // namespace skyrowan
