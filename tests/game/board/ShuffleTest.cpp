#include "game/board/Shuffle.h"
#include "engine/time/Chance.h"
#include "game/board/BoardOfRecords.h"
#include "support/Harness.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The records of a board and what the shuffle reads beside them.
struct ShuffleBoard {
    explicit ShuffleBoard(std::vector<std::string> rows) : records(std::move(rows)) {
        for (const GridPoint point : records.chips.points()) {
            open.set(point, true);
        }
    }

    Shuffle::Board board() { return {records.chips, open, records.covered, &records.walls, swapBlocked}; }
    std::string colors() const {
        std::string text;
        for (const GridPoint point : records.chips.points()) {
            text += records.chips[point] ? static_cast<char>('0' + records.chips[point]->colorId) : '.';
        }
        return text;
    }

    BoardOfRecords records;
    Grid<bool> open{records.chips.size()};
    Grid<bool> swapBlocked{records.chips.size()};
};

TEST(ShuffleTest, ABoardWithoutAMoveIsRearrangedUntilOneTurnsUpAndHeldChipsStay) {
    Chance::seed(7);
    ShuffleBoard board({
        "1212",
        "3434",
        "1212",
        "3434",
    });
    board.open.set({0, 0}, false);
    const Chip* held = board.records.chips[{0, 0}];
    Shuffle::Board records = board.board();
    ASSERT_TRUE(Moves::first({records.chips, records.covered, records.walls}, records.swapBlocked).empty());
    const auto needed = Shuffle::neededColors(records);
    ASSERT_TRUE(needed);
    EXPECT_EQ(needed->count, 0) << "every colour has balls enough";
    EXPECT_TRUE(Shuffle::hasRoomForLine(records));

    std::string before = board.colors();
    const Shuffle::Result result = Shuffle::rearrange(records, *needed);
    ASSERT_TRUE(result.found);
    EXPECT_EQ((board.records.chips[{0, 0}]), held);
    EXPECT_FALSE(result.moved.contains(held));
    // The same chips, each on the cell that its record names, and the move that the search found among them.
    std::string after = board.colors();
    EXPECT_NE(after, before);
    std::ranges::sort(before);
    std::ranges::sort(after);
    EXPECT_EQ(after, before);
    for (const GridPoint point : board.records.chips.points()) {
        EXPECT_EQ(board.records.chips[point]->position, point);
    }
    ASSERT_TRUE(result.searched);
    EXPECT_FALSE(result.hint.empty());
    EXPECT_EQ(result.hint.front()->position,
              Moves::first({records.chips, records.covered, records.walls}, records.swapBlocked).front());
}

TEST(ShuffleTest, AShuffleThatFindsNoMovePutsEveryChipBack) {
    Chance::seed(3);
    // Three balls of a colour on a board where no two cells stand in a line of three with room for a swap.
    ShuffleBoard board({
        "1.1",
        "...",
        "1..",
    });
    Shuffle::Board records = board.board();
    const std::string before = board.colors();
    EXPECT_FALSE(Shuffle::hasRoomForLine(records));
    const Shuffle::Result result = Shuffle::rearrange(records, {1, 0});
    EXPECT_FALSE(result.found);
    EXPECT_EQ(board.colors(), before);
    EXPECT_FALSE(result.moved.empty());
    EXPECT_TRUE(result.hint.empty());
}

} // namespace
} // namespace skyrowan
