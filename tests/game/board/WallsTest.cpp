/*
 * Checks the walls that stand between the cells of a board, kept as a mask of sides for each cell.
 * The tests set masks on one or two cells of a small grid and ask whether a swap, a match, a fall
 * or a slide gets past them. In these grids y grows upwards, so the cell below {0, 1} is {0, 0}.
 */
#include "game/board/Walls.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr unsigned LEFT = StaticBorderID::LEFT;
constexpr unsigned UP = StaticBorderID::UP;
constexpr unsigned RIGHT = StaticBorderID::RIGHT;
constexpr unsigned DOWN = StaticBorderID::DOWN;
constexpr unsigned MATCH = StaticBorderID::MATCH;

// A wall is read from the two cells alone, in either order; where both close the side between them, the left or the
// lower one decides whether matches pass it.
TEST(WallsTest, AWallBetweenTwoCellsIsReadFromEitherAndTheLeftOrLowerOneDecides) {
    const struct {
        const char* name;
        unsigned first;
        unsigned second;
        GridPoint step;
        bool blocksSwaps;
        bool blocksMatches;
    } cases[] = {
        {"none", 0, 0, {1, 0}, false, false},
        {"the left cell's right side", RIGHT, 0, {1, 0}, true, true},
        {"the right cell's left side", 0, LEFT, {1, 0}, true, true},
        {"the lower cell's top", UP, 0, {0, 1}, true, true},
        {"the upper cell's bottom", 0, DOWN, {0, 1}, true, true},
        {"a wall that lets matches pass", RIGHT | MATCH, 0, {1, 0}, true, false},
        {"the left one lets them, the right one not", RIGHT | MATCH, LEFT, {1, 0}, true, false},
        {"the right one lets them, the left one not", RIGHT, LEFT | MATCH, {1, 0}, true, true},
        {"a side away from the other cell", LEFT | DOWN, RIGHT | UP, {1, 0}, false, false},
    };
    for (const auto& [name, first, second, step, blocksSwaps, blocksMatches] : cases) {
        // A board of 4 leaves room round {1, 1} for either step: {1, 0} gives b = {2, 1} and {0,
        // 1} gives b = {1, 2}. A new one for each row keeps one row's sides from closing
        // another's.
        Walls walls(4);
        const GridPoint a{1, 1};
        const GridPoint b = a + step;
        walls.set(a, first);
        walls.set(b, second);
        EXPECT_EQ(walls.isSwapBlocked(a, b), blocksSwaps) << name;
        EXPECT_EQ(walls.isSwapBlocked(b, a), blocksSwaps) << name << ", the other way";
        EXPECT_EQ(walls.isSwapBlocked(a, b, true), blocksMatches) << name << ", a match";
        EXPECT_EQ(walls.isSwapBlocked(b, a, true), blocksMatches) << name << ", a match the other way";
    }
}

TEST(WallsTest, FallsAndSlidesGoRoundWallsAndNothingStandsAtTheEdge) {
    Walls walls(3);
    walls.set({1, 1}, DOWN);
    EXPECT_FALSE(walls.isOpenBelow({1, 1}));
    EXPECT_TRUE(walls.isOpenBelow({0, 1}));
    walls.set({0, 0}, UP);
    EXPECT_FALSE(walls.isOpenBelow({0, 1})) << "closed from below";

    // From {2, 1} down to {1, 0}: straight down first, or past the side first.
    Walls slides(3);
    EXPECT_TRUE(slides.canSlide({2, 1}, {1, 1}));
    slides.set({2, 1}, DOWN);
    EXPECT_TRUE(slides.canSlide({2, 1}, {1, 1})) << "round by the side";
    slides.set({1, 1}, DOWN);
    EXPECT_FALSE(slides.canSlide({2, 1}, {1, 1})) << "both ways closed";
    // A later set replaces the cell's mask and does not add to it: {2, 1} loses DOWN, so the way
    // through {2, 0} opens again, while LEFT now shuts the way through {1, 1}.
    slides.set({2, 1}, LEFT);
    EXPECT_TRUE(slides.canSlide({2, 1}, {1, 1})) << "straight down, then across";

    // {2, 2} is the corner of the 3 by 3 grid, so both neighbours asked for lie off the board, and
    // the sides towards them count for nothing.
    walls.set({2, 2}, RIGHT | UP);
    EXPECT_FALSE(walls.isSwapBlocked({2, 2}, {3, 2})) << "a cell outside";
    EXPECT_FALSE(walls.isSwapBlocked({2, 2}, {2, 3}));
    EXPECT_FALSE(Walls().isSwapBlocked({0, 0}, {1, 0})) << "no board";
}

} // namespace
} // namespace skyrowan
