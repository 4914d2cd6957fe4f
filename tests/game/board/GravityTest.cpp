#include "game/board/Gravity.h"
#include "game/board/GravityBoard.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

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
