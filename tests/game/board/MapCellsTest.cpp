/*
 * Checks how a level's text map and spawn codes become flags on the cells of a board. placed()
 * builds a level, resets one shared board and fills it through MapCells::place(), and the tests
 * then read the cells back. A level may also come without any spawn codes.
 */
#include "game/board/MapCells.h"

#include "game/board/BoardRecords.h"
#include "game/records/levels/LevelInfo.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

class MapCellsOfALevel : public testing::Test {
protected:
    /// Columns from the left, each bottom first, over spawn codes one letter to a column.
    const BoardRecords& placed(std::vector<std::string> map, std::optional<std::string> spawnCodes) {
        const auto level = make<LevelInfo>();
        level->setMap(std::move(map));
        level->setCreationCells(std::move(spawnCodes));
        // The board is a member that each call reuses, so it is reset before it is filled. A
        // reference returned earlier shows the newest map, not its own.
        _board.reset(3);
        MapCells::place(_board, *level);
        return _board;
    }

private:
    BoardRecords _board;
};

TEST_F(MapCellsOfALevel, MarkTheHolesTheDropExitsTheConveyorsAndTheCellsUnderASpawnPoint) {
    // The code for column 1 is the space in "1 3", so its top cell gets no spawn point, while
    // columns 0 and 2 get theirs.
    const BoardRecords& board = placed({"b1;I;b2", "H;r,b3;S", "j1_0,b1;random;b3"}, "1 3");

    const auto flags = [&](GridPoint point) {
        const Cell& cell = *board.cell(point);
        EXPECT_EQ(cell.position, point);
        return std::vector<bool>{cell.empty,    cell.blocking,   cell.isCustomCreation,
                                 cell.dropExit, cell.onConveyor, cell.isCreationCell};
    };
    using Flags = std::vector<bool>;
    EXPECT_EQ(flags({0, 0}), (Flags{false, false, false, false, false, false}));
    EXPECT_EQ(flags({0, 1}), (Flags{true, false, false, false, false, false})) << "a gap";
    EXPECT_EQ(flags({0, 2}), (Flags{false, false, false, false, false, true}));
    EXPECT_EQ(flags({1, 0}), (Flags{true, true, false, false, false, false})) << "a hole that stops falls";
    EXPECT_EQ(flags({1, 1}), (Flags{false, false, false, true, false, false})) << "under a ball";
    EXPECT_EQ(flags({1, 2}), (Flags{true, true, true, false, false, false})) << "a space code spawns nothing";
    EXPECT_EQ(flags({2, 0}), (Flags{false, false, false, false, true, false}));
    EXPECT_EQ(flags({2, 2}), (Flags{false, false, false, false, false, true})) << "the drop items' spawn point";
}

TEST_F(MapCellsOfALevel, StandUnderNoSpawnPointWhereTheCodesEndOrAreNone) {
    for (const std::optional<std::string>& codes : {std::optional<std::string>("1"), std::optional<std::string>()}) {
        const BoardRecords& board = placed({"b1;b1;b1", "b1;b1;b1", "b1;b1;b1"}, codes);
        // The codes "1" reach column 0 only, and without codes even that column has no spawn
        // point, so has_value() gives the expected answer.
        EXPECT_EQ(board.cell({0, 2})->isCreationCell, codes.has_value());
        EXPECT_FALSE(board.cell({1, 2})->isCreationCell);
        EXPECT_FALSE(board.cell({2, 2})->isCreationCell);
    }
}

} // namespace
} // namespace skyrowan
