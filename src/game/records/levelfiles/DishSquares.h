#pragma once

#include "game/records/levelfiles/Grid.h"

#include <array>
#include <vector>

namespace skyrowan {

/// Groups the cells of a map that hold dish parts into the 2 × 2 squares of whole dishes.
struct DishSquares {
    using Square = std::array<GridPoint, 4>;

    /// Columns from the left, rows from the bottom. Each square lists its three other cells first, then the cell
    /// from which it was found; cells that fit no square are in `loose`.
    static DishSquares group(const Grid<bool>& isDish);

    std::vector<Square> squares;
    std::vector<GridPoint> loose;
};

} // namespace skyrowan
