/*
 * Walks the dish cells column by column, joins them into squares that never share a cell, then
 * lists the cells left over.
 */
#include "game/records/levelfiles/DishSquares.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// The other three cells of each square that a cell may belong to, in the order in which they are tried.
constexpr GridPoint SHAPES[][3] = {
    {{-1, -1}, {0, -1}, {-1, 0}},
    {{0, -1}, {1, -1}, {1, 0}},
    {{1, 0}, {1, 1}, {0, 1}},
    {{-1, 0}, {-1, 1}, {0, 1}},
};

} // namespace

DishSquares DishSquares::group(const Grid<bool>& isDish) {
    DishSquares result;
    Grid<bool> isGrouped(isDish.size());
    for (const GridPoint cell : isDish.points()) {
        if (!isDish[cell] || isGrouped[cell]) {
            continue;
        }
        // Steps outside the grid read as false, so edges need no check. For dishes at (0,0),
        // (0,1), (1,0) and (1,1), the cell (0,0) fails the first two shapes and fits the third.
        const auto* fitting = std::ranges::find_if(SHAPES, [&](const auto& shape) {
            return std::ranges::all_of(shape, [&](GridPoint step) { return isDish[cell + step]; });
        });
        if (fitting == std::end(SHAPES)) {
            continue;
        }
        const Square square = {cell + (*fitting)[0], cell + (*fitting)[1], cell + (*fitting)[2], cell};
        // Only the first fitting shape counts; if it touches a grouped cell, the current cell
        // waits for a later cell's square or ends up loose.
        if (std::ranges::none_of(square, [&](GridPoint part) { return isGrouped[part]; })) {
            for (const GridPoint part : square) {
                isGrouped.set(part, true);
            }
            result.squares.push_back(square);
        }
    }
    for (const GridPoint cell : isDish.points()) {
        if (isDish[cell] && !isGrouped[cell]) {
            result.loose.push_back(cell);
        }
    }
    return result;
}

} // namespace skyrowan
