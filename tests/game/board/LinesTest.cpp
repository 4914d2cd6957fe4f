#include "game/board/Lines.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Walls.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

#include <deque>

namespace skyrowan {
namespace {

/// Chips on a board of records alone, from rows of colours written top row first; "." is an empty cell.
class Board {
public:
    explicit Board(std::vector<std::string> rows) : chips(static_cast<int>(rows.size())), walls(chips.size()) {
        for (int row = 0; row < chips.size(); ++row) {
            const std::string& text = rows[static_cast<std::size_t>(chips.size() - 1 - row)];
            for (int column = 0; column < chips.size(); ++column) {
                if (text[static_cast<std::size_t>(column)] != '.') {
                    Chip& chip = _held.emplace_back();
                    chip.type = ChipKinds::SIMPLE;
                    chip.colorId = text[static_cast<std::size_t>(column)] - '0';
                    chip.position = {column, row};
                    chips.set(chip.position, &chip);
                }
            }
        }
    }

    std::vector<Line> find() {
        matched = Grid<int>(chips.size());
        return Lines::find(chips, walls, matched);
    }
    Chip& at(int column, int row) { return *chips[{column, row}]; }

    Grid<Chip*> chips;
    Walls walls;
    Grid<int> matched;

private:
    std::deque<Chip> _held;
};

std::vector<std::tuple<int, int, bool, std::size_t>> described(const std::vector<Line>& lines) {
    std::vector<std::tuple<int, int, bool, std::size_t>> out;
    for (const Line& line : lines) {
        out.emplace_back(line.start.x, line.start.y, line.step.y == 1, line.length);
    }
    return out;
}

using Found = std::vector<std::tuple<int, int, bool, std::size_t>>;

TEST(LinesTest, ColumnsComeBeforeRowsAndALineRunsAsFarAsItsColour) {
    Board board({
        "1234",
        "1555",
        "1432",
        "2111",
    });
    EXPECT_EQ(described(board.find()), (Found{{0, 1, true, 3}, {1, 0, false, 3}, {1, 2, false, 3}}));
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
        Board board({
            "...",
            "...",
            "777",
        });
        change(board.at(1, 0));
        EXPECT_EQ(board.find().size(), taken ? 1U : 0U) << name;
        EXPECT_TRUE(board.at(0, 0).inLine && board.at(2, 0).inLine) << name;
        EXPECT_EQ((board.matched[{1, 0}]), 7) << name;
    }
    // Settled, but of no kind that makes lines.
    Board onlyBombs({"...", "...", "777"});
    for (int column = 0; column < 3; ++column) {
        onlyBombs.at(column, 0).type = ChipKinds::BOMB;
    }
    EXPECT_TRUE(onlyBombs.find().empty());
}

TEST(LinesTest, DropItemsAndLicoriceStartNoLineAndAPlainWallEndsOne) {
    Board board({
        "....",
        "....",
        "....",
        "3333",
    });
    board.at(0, 0).type = ChipKinds::INGRADIENT;
    EXPECT_EQ(described(board.find()), (Found{{1, 0, false, 3}}));
    board.at(0, 0).type = ChipKinds::LICORICE;
    EXPECT_EQ(described(board.find()), (Found{{1, 0, false, 3}}));

    Board walled({
        "....",
        "....",
        "....",
        "3333",
    });
    walled.walls.set({2, 0}, StaticBorderID::RIGHT);
    EXPECT_EQ(described(walled.find()), (Found{{0, 0, false, 3}}));
    walled.walls.set({2, 0}, StaticBorderID::RIGHT | StaticBorderID::MATCH);
    EXPECT_EQ(described(walled.find()), (Found{{0, 0, false, 4}})) << "a wall that lets matches pass";
    walled.walls.set({1, 0}, StaticBorderID::RIGHT);
    EXPECT_TRUE(walled.find().empty());
}

} // namespace
} // namespace skyrowan
