/*
 * Checks how the match pass finds lines of one colour and what it marks on the way. lines() does
 * two jobs in one call: it returns the lines that may be taken, and it writes line flags on the
 * chips and colours in the matched grid. The two can disagree, as a refused line is still marked.
 * Boards are drawn as text with the top row first, while cells count y from the bottom. The last
 * test feeds the found lines to Lines::colours() and Lines::taken().
 */
#include "game/board/Lines.h"
#include "game/board/BoardOfRecords.h"
#include "game/board/ChipKinds.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

// Turns each line into its start x, start y, whether it climbs a column, and its length, so that
// whole results compare in one check, order included.
std::vector<std::tuple<int, int, bool, std::size_t>> described(const std::vector<Line>& lines) {
    std::vector<std::tuple<int, int, bool, std::size_t>> out;
    for (const Line& line : lines) {
        out.emplace_back(line.start.x, line.start.y, line.step.y == 1, line.length);
    }
    return out;
}

using Found = std::vector<std::tuple<int, int, bool, std::size_t>>;

TEST(LinesTest, ColumnsComeBeforeRowsAndALineRunsAsFarAsItsColour) {
    BoardOfRecords board({
        "1234",
        "1555",
        "1432",
        "2111",
    });
    // Column 0 reads 2, 1, 1, 1 from the bottom, which gives the line from (0, 1). The rows follow
    // from the bottom up: the 1s at y 0, then the 5s at y 2.
    EXPECT_EQ(described(board.lines()), (Found{{0, 1, true, 3}, {1, 0, false, 3}, {1, 2, false, 3}}));
    // Each chip of a line knows it, its direction and its first cell; the colours are noted.
    EXPECT_TRUE(board.at(0, 3).inLine);
    EXPECT_TRUE(board.at(0, 3).inVerticalLine);
    EXPECT_EQ(board.at(0, 3).headCombinationID, "0_1");
    EXPECT_FALSE(board.at(3, 2).inVerticalLine);
    EXPECT_EQ(board.at(3, 2).headCombinationID, "1_2");
    EXPECT_EQ((board.matched[{2, 0}]), 1);
    EXPECT_EQ((board.matched[{0, 0}]), 0);
    EXPECT_FALSE(board.at(0, 0).inLine);
}

TEST(LinesTest, AChipThatIsNotSettledOrMakesNoLinesRefusesItsLineButIsStillMarked) {
    const struct {
        const char* name;
        void (*change)(Chip&);
        bool taken;
    } cases[] = {
        {"settled", [](Chip&) {}, true},
        {"blown", [](Chip& chip) { chip.blowed = true; }, false},
        {"falling", [](Chip& chip) { chip.isMoved = true; }, false},
        {"armed", [](Chip& chip) { chip.fallAfterBlowComplete = false; }, false},
        {"one of a kind that makes no lines, beside two that do", [](Chip& chip) { chip.type = ChipKinds::BOMB; },
         true},
    };
    for (const auto& [name, change, taken] : cases) {
        BoardOfRecords board({
            "...",
            "...",
            "777",
        });
        // Only the middle chip changes, so a count of 0 lines means that one unsettled chip is
        // enough to refuse the other two.
        change(board.at(1, 0));
        EXPECT_EQ(board.lines().size(), taken ? 1U : 0U) << name;
        EXPECT_TRUE(board.at(0, 0).inLine && board.at(2, 0).inLine) << name;
        EXPECT_EQ((board.matched[{1, 0}]), 7) << name;
    }
    // Settled, but of no kind that makes lines.
    BoardOfRecords onlyBombs({"...", "...", "777"});
    for (int column = 0; column < 3; ++column) {
        onlyBombs.at(column, 0).type = ChipKinds::BOMB;
    }
    EXPECT_TRUE(onlyBombs.lines().empty());
}

TEST(LinesTest, DropItemsAndLicoriceStartNoLineAndAPlainWallEndsOne) {
    BoardOfRecords board({
        "....",
        "....",
        "....",
        "3333",
    });
    // The chip keeps its colour 3, so its type alone moves the start of the line to (1, 0).
    board.at(0, 0).type = ChipKinds::INGRADIENT;
    EXPECT_EQ(described(board.lines()), (Found{{1, 0, false, 3}}));
    board.at(0, 0).type = ChipKinds::LICORICE;
    EXPECT_EQ(described(board.lines()), (Found{{1, 0, false, 3}}));

    BoardOfRecords walled({
        "....",
        "....",
        "....",
        "3333",
    });
    walled.walls.set({2, 0}, StaticBorderID::RIGHT);
    EXPECT_EQ(described(walled.lines()), (Found{{0, 0, false, 3}}));
    walled.walls.set({2, 0}, StaticBorderID::RIGHT | StaticBorderID::MATCH);
    EXPECT_EQ(described(walled.lines()), (Found{{0, 0, false, 4}})) << "a wall that lets matches pass";
    // This wall ends the run from (0, 0) after two cells, and (2, 0) with (3, 0) makes only two
    // more, so both fall short of three.
    walled.walls.set({1, 0}, StaticBorderID::RIGHT);
    EXPECT_TRUE(walled.lines().empty());
}

TEST(LinesTest, APassTakesTheColouredCellsOfItsLinesOnceEachInTheGridsOrder) {
    BoardOfRecords board({
        "....",
        "2...",
        "2...",
        "2222",
    });
    // A colour bomb of the line's colour is in the line, but colours none of its cells.
    board.at(2, 0).type = ChipKinds::BOMB;
    std::vector<std::vector<const Chip*>> lines;
    for (const Line& line : board.lines()) {
        auto& chips = lines.emplace_back();
        for (std::size_t i = 0; i < line.length; ++i) {
            chips.push_back(board.chips[line.at(i)]);
        }
    }
    ASSERT_EQ(lines.size(), 2U);
    const Grid<int> colours = Lines::colours(lines, board.chips.size());
    EXPECT_EQ((colours[{0, 0}]), 2) << "the corner that both lines share";
    EXPECT_EQ((colours[{2, 0}]), 0);
    // A cell whose chip has gone since the lines were found takes nothing; the others come column by column.
    board.chips.set({3, 0}, nullptr);
    // (0, 0) lies in both lines but comes once; (2, 0) has colour 0 and (3, 0) has no chip, so
    // neither is listed.
    EXPECT_EQ(Lines::taken(colours, board.chips), (std::vector<GridPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
}

} // namespace
} // namespace skyrowan
