#include "game/board/Gravity.h"
#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Walls.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

#include <deque>
#include <string>

namespace skyrowan {
namespace {

using Cells = std::vector<GridPoint>;

/// A board of records from rows written top row first: a digit is a ball, "." an empty cell, "#" a cell under a
/// blocker that stops falls, "o" a hole that a portal's entrance may stand on, and " " no cell at all.
class GravityBoard {
public:
    explicit GravityBoard(std::vector<std::string> rows)
        : cells(static_cast<int>(rows.size())), balls(cells.size()), blockers(cells.size()), markers(cells.size()),
          walls(cells.size()) {
        for (int row = 0; row < cells.size(); ++row) {
            const std::string& text = rows[static_cast<std::size_t>(cells.size() - 1 - row)];
            for (int column = 0; column < cells.size(); ++column) {
                const char symbol = text[static_cast<std::size_t>(column)];
                const GridPoint point{column, row};
                if (symbol == ' ') {
                    continue;
                }
                Cell& cell = _cells.emplace_back();
                cell.position = point;
                cells.set(point, &cell);
                if (symbol == '#' || symbol == 'o') {
                    Chip& blocker = _chips.emplace_back();
                    blocker.type = symbol == '#' ? ChipKinds::WRAPPER : ChipKinds::WHOLE;
                    blockers.set(point, &blocker);
                } else if (symbol != '.') {
                    Chip& ball = _chips.emplace_back();
                    ball.type = ChipKinds::SIMPLE;
                    ball.colorId = symbol - '0';
                    ball.position = point;
                    balls.set(point, &ball);
                }
            }
        }
    }

    Cell& cell(GridPoint point) { return const_cast<Cell&>(*cells[point]); }
    Chip& ball(GridPoint point) { return const_cast<Chip&>(*balls[point]); }
    /// A spawn point above each of the columns.
    void feed(std::initializer_list<int> columns) {
        for (const int x : columns) {
            cell({x, cells.size() - 1}).isCreationCell = true;
        }
    }
    void link(GridPoint entrance, GridPoint exit, bool drawn = true) {
        cell(entrance).teleportIn = Cell::PortalEnd{exit, drawn};
        cell(exit).teleportOut = Cell::PortalEnd{entrance, drawn};
    }
    Gravity::Grids board(bool withWalls = false) const {
        return {cells, balls, blockers, markers, withWalls ? &walls : nullptr};
    }
    Cells fall(GridPoint from, bool withWalls = false, const Cells& entered = {}) const {
        Cells path;
        Gravity::checkPossiblePath(board(withWalls), from, path, entered);
        return path;
    }

    Grid<const Cell*> cells;
    Grid<const Chip*> balls;
    Grid<const Chip*> blockers;
    Grid<bool> markers;
    Walls walls;

private:
    std::deque<Cell> _cells;
    std::deque<Chip> _chips;
};

TEST(GravityTest, AChipFallsStraightDownOrElseSlidesIntoACellThatNothingAboveCanFill) {
    GravityBoard board({
        "1..",
        "#..",
        "...",
    });
    EXPECT_EQ(board.fall({0, 2}), (Cells{{1, 1}, {1, 0}})) << "round the blocker, into a column that nothing fills";
    board.feed({1});
    EXPECT_EQ(board.fall({0, 2}), Cells{}) << "a spawn point feeds that column";
    board.blockers.set({0, 1}, nullptr);
    EXPECT_EQ(board.fall({0, 2}), (Cells{{0, 1}, {0, 0}}));
    board.ball({0, 2}).blocked = true;
    EXPECT_FALSE(Gravity::accessible(board.board(), {0, 0})) << "nothing comes down past a blocked ball";

    // The cell under a blocker is out of reach from above, and is refilled from the side; a chip passing through it
    // keeps the slide out, and the chip goes round the other way.
    GravityBoard under({
        "...",
        "#2.",
        ".3.",
    });
    EXPECT_FALSE(Gravity::accessible(under.board(), {0, 0}));
    EXPECT_EQ(under.fall({1, 1}), (Cells{{0, 0}}));
    under.cell({0, 0}).tempChip = 9;
    EXPECT_TRUE(Gravity::accessible(under.board(), {0, 0}));
    EXPECT_EQ(under.fall({1, 1}), (Cells{{2, 0}}));
}

TEST(GravityTest, PortalsTakeChipsFromTheirEntranceToTheirExitAndKeepTheExitForThem) {
    // A chip on an entrance leaves by it even from the bottom row, and falls on from the exit; not through an entrance
    // that it went through since the board last rested.
    GravityBoard entrance({
        "...",
        "...",
        "2..",
    });
    entrance.link({0, 0}, {2, 2});
    EXPECT_EQ(entrance.fall({0, 0}), (Cells{{2, 2}, {2, 1}, {2, 0}}));
    EXPECT_EQ(entrance.fall({0, 0}, false, {{0, 0}}), Cells{});

    // An exit takes no ordinary fall while a chip can still reach its entrance.
    GravityBoard exit({
        "#3#",
        "#.#",
        "1.#",
    });
    exit.link({0, 0}, {1, 1});
    EXPECT_EQ(exit.fall({1, 2}), Cells{});
    EXPECT_EQ(exit.fall({0, 0}), (Cells{{1, 1}, {1, 0}}));
    exit.balls.set({0, 0}, nullptr);
    EXPECT_EQ(exit.fall({1, 2}), (Cells{{1, 1}, {1, 0}})) << "nothing can come through it any more";

    // A loop of portals ends the walk.
    GravityBoard loop({
        "...",
        "...",
        "...",
    });
    loop.link({0, 0}, {1, 2});
    loop.link({1, 0}, {0, 2});
    EXPECT_FALSE(Gravity::accessible(loop.board(), {0, 1}));
}

TEST(GravityTest, WallsStopFallsAndSlidesThatTheyCut) {
    GravityBoard board({
        "1.",
        "..",
    });
    board.walls.set({0, 1}, StaticBorderID::DOWN);
    EXPECT_EQ(board.fall({0, 1}), (Cells{{0, 0}})) << "a board without walls reads none";
    EXPECT_EQ(board.fall({0, 1}, true), (Cells{{1, 0}})) << "round the corner on the right";
    board.walls.set({0, 1}, StaticBorderID::DOWN | StaticBorderID::RIGHT);
    EXPECT_EQ(board.fall({0, 1}, true), Cells{});
}

} // namespace
} // namespace skyrowan
