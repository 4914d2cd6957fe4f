/*
 * Checks which cells of a small board count as free and where a spreader grows, both read from
 * grids of balls, blockers and cells. The Board owns the chips and cells, the grids point to them,
 * and a case changes single places before it asks FreeBalls.
 */
#include "game/board/FreeBalls.h"
#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using Cells = FreeBalls::Cells;

/// A board of three by three: every cell holds a plain ball unless a case says otherwise.
struct Board {
    Board() {
        for (const GridPoint cell : balls.points()) {
            balls.set(cell, &chip(ChipKinds::SIMPLE, cell));
            // The grids hold pointers into the two deques, whose elements do not move as more are
            // added.
            cells.set(cell, &_cells.emplace_back(Cell{.position = cell}));
        }
    }

    Chip& chip(std::string_view type, GridPoint cell) {
        // Makes the chip but puts it on no grid; the caller decides whether it becomes a ball or a
        // blocker.
        return _chips.emplace_back(Chip{.position = cell, .type = std::string(type)});
    }
    // The grid gives out const cells, but the objects in _cells are not const, so casting that
    // away to change one is allowed.
    Cell& cell(GridPoint at) { return *const_cast<Cell*>(cells[at]); }

    Grid<Chip*> balls{3};
    Grid<Chip*> blockers{3};
    Grid<const Cell*> cells{3};

private:
    std::deque<Chip> _chips;
    std::deque<Cell> _cells;
};

TEST(FreeBallsTest, ObstaclesMovingBallsAndCoveredBallsAreNotFree) {
    Board board;
    board.balls.set({0, 0}, &board.chip(ChipKinds::GINGERMAN, {0, 0}));
    board.balls.set({1, 0}, &board.chip(ChipKinds::TIMEBOMB, {1, 0}));
    board.balls.set({2, 0}, &board.chip(ChipKinds::INGRADIENT, {2, 0}));
    board.balls[{0, 1}]->isMoved = true;
    board.blockers.set({1, 1}, &board.chip(ChipKinds::NET, {1, 1}));
    board.balls.set({2, 1}, nullptr);
    // The conveyor does not matter to of(), which still lists (0,2); offConveyors drops it and
    // keeps two cells.
    board.cell({0, 2}).onConveyor = true;
    const Cells free = FreeBalls::of(board.balls, board.blockers);
    EXPECT_EQ(free, (Cells{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(FreeBalls::offConveyors(board.balls, board.blockers, board.cells), (Cells{{1, 2}, {2, 2}}));
    EXPECT_EQ(FreeBalls::pick(0.0, 3), 0u);
    // 0.999 × 3 = 2.997 gives index 2, the last one, so a fraction below 1 stays within the list.
    EXPECT_EQ(FreeBalls::pick(0.999, 3), 2u);
}

TEST(FreeBallsTest, ASpreaderGrowsOntoItsFirstNeighbourThatItMayCover) {
    Board board;
    const GridPoint spreader{1, 1};
    board.blockers.set(spreader, &board.chip(ChipKinds::RESPAWN, spreader));
    EXPECT_EQ(FreeBalls::growthOf(spreader, board.balls, board.blockers, board.cells), spreader.left());
    // Left, then right, then below, then above.
    board.balls.set(spreader.left(), &board.chip(ChipKinds::LICORICE_HARD, spreader.left()));
    board.blockers.set(spreader.right(), &board.chip(ChipKinds::WRAPPER, spreader.right()));
    board.cell(spreader.below()).onConveyor = true;
    // An obstacle on the left, a blocker on the right and a conveyor below rule out three sides,
    // which leaves the cell above.
    EXPECT_EQ(FreeBalls::growthOf(spreader, board.balls, board.blockers, board.cells), spreader.above());
    board.balls.set(spreader.above(), &board.chip(ChipKinds::PUZZLE_DROP, spreader.above()));
    EXPECT_FALSE(FreeBalls::growthOf(spreader, board.balls, board.blockers, board.cells));
    // From a corner the neighbours outside the board are passed over.
    const Board fresh;
    // Left of (0,0) is off the board, so the right neighbour is the first that can be taken.
    EXPECT_EQ(FreeBalls::growthOf({0, 0}, fresh.balls, fresh.blockers, fresh.cells), (GridPoint{1, 0}));
}

} // namespace
} // namespace skyrowan
