#include "game/board/Generators.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using Change = Generators::Change;
using Made = Generators::Made;

/// Balls on a board of three by three, from colours given row by row from the bottom; a colour bomb for 0.
struct Balls {
    explicit Balls(std::vector<int> colors) {
        for (const GridPoint cell : grid.points()) {
            const int color = colors[static_cast<std::size_t>(cell.y * grid.size() + cell.x)];
            Chip& ball = _held.emplace_back(Chip{.position = cell, .colorId = color});
            ball.type = color == 0 ? ChipKinds::BOMB : ChipKinds::SIMPLE;
            grid.set(cell, &ball);
        }
    }

    std::vector<Chip*> all() const {
        std::vector<Chip*> balls;
        for (const GridPoint cell : grid.points()) {
            balls.push_back(grid[cell]);
        }
        return balls;
    }

    Grid<Chip*> grid{3};

private:
    std::deque<Chip> _held;
};

/// Draws that always pick the first of the candidates left.
double first() {
    return 0;
}

const Generators::Timing TIMING{0.25, 0.5};

TEST(GeneratorsTest, TheColourGeneratorPaintsBallsThatMakeNoLineAndCountsOnlyThose) {
    Balls balls({3, 1, 2, /**/ 1, 2, 1, /**/ 2, 1, 2});
    // A ball that would fill its column with one colour would make a line, judged on the colours painted so far.
    const auto makesLine = [&balls](const Chip& ball) {
        int same = 0;
        for (int row = 0; row < 3; ++row) {
            same += balls.grid[{ball.position.x, row}]->colorId == ball.colorId ? 1 : 0;
        }
        return same == 3;
    };
    const auto changes = Generators::choose(Generators::COLOR, 3, 3, balls.all(), TIMING, &first, makesLine);
    // Column by column from the bottom: (0,0) has the colour already, (0,1) is painted, (0,2) would then close its
    // column and keeps its colour, and (1,0) and (1,1) are painted; the first chosen flies last.
    EXPECT_EQ(changes, (std::vector<Change>{{{0, 1}, 1, 0.75, 1.25}, {{1, 0}, 1, 0.5, 1}, {{1, 1}, 2, 0.25, 0.75}}));
    EXPECT_EQ((balls.grid[{0, 1}]->colorId), 3);
    EXPECT_EQ((balls.grid[{0, 2}]->colorId), 2);
    EXPECT_EQ((balls.grid[{1, 1}]->colorId), 3);
    EXPECT_EQ((balls.grid[{1, 2}]->colorId), 1);
}

TEST(GeneratorsTest, TheColourGeneratorChangesNothingWhereEveryBallHasItsColourOrWouldMakeALine) {
    Balls balls({4, 4, 4, /**/ 4, 4, 4, /**/ 1, 2, 0});
    const auto always = [](const Chip&) { return true; };
    EXPECT_TRUE(Generators::choose(Generators::COLOR, 4, 5, balls.all(), TIMING, &first, always).empty());
    EXPECT_EQ((balls.grid[{0, 2}]->colorId), 1);
    EXPECT_EQ((balls.grid[{1, 2}]->colorId), 2);
}

TEST(GeneratorsTest, ABoosterGeneratorTakesBallsAsTheDrawsPickThemAndNeverAColourBomb) {
    Balls balls({0, 1, 2, /**/ 0, 0, 0, /**/ 0, 0, 0});
    const auto never = [](const Chip&) {
        ADD_FAILURE() << "a booster generator tests no line";
        return false;
    };
    // The last of those left: (2,0), then (1,0); the colour bombs were never among them.
    const auto last = [] { return 0.99; };
    const auto changes = Generators::choose(Generators::STRIPED, 1, 4, balls.all(), TIMING, last, never);
    EXPECT_EQ(changes, (std::vector<Change>{{{2, 0}, 2, 1, 1.5}, {{1, 0}, 1, 0.75, 1.25}}));
}

TEST(GeneratorsTest, WhatEachKindMakesOfABall) {
    Chip ball{.colorId = 5, .type = std::string(ChipKinds::WRAPPED)};
    const auto low = [] { return 0.5; };
    const auto high = [] { return 0.51; };
    EXPECT_EQ(Generators::madeOf(Generators::COLOR, 2, ball, low), (Made{ChipKinds::WRAPPED, 2}));
    EXPECT_EQ(Generators::madeOf(Generators::STRIPED, 2, ball, low), (Made{ChipKinds::COMB_4X_VERTICAL, 5}));
    EXPECT_EQ(Generators::madeOf(Generators::STRIPED, 2, ball, high), (Made{ChipKinds::COMB_4X_HORIZONTAL, 5}));
    EXPECT_EQ(Generators::madeOf(Generators::DIAGONAL, 2, ball, low), (Made{ChipKinds::DIAGONAL, 5}));
    EXPECT_EQ(Generators::madeOf(Generators::WRAPPED, 2, ball, low), (Made{ChipKinds::WRAPPED, 5}));
}

TEST(GeneratorsTest, OnlyABallStillWhereItWasChosenIsChanged) {
    Balls balls({1, 2, 3, /**/ 1, 2, 3, /**/ 1, 2, 3});
    Chip& ball = *balls.grid[{1, 1}];
    EXPECT_TRUE(Generators::isInPlace(ball, balls.grid));
    ball.isMoved = true;
    EXPECT_FALSE(Generators::isInPlace(ball, balls.grid));
    ball.isMoved = false;
    ball.destroyed = true;
    EXPECT_FALSE(Generators::isInPlace(ball, balls.grid));
    ball.destroyed = false;
    balls.grid.set({1, 1}, balls.grid[{0, 0}]);
    EXPECT_FALSE(Generators::isInPlace(ball, balls.grid));
}

} // namespace
} // namespace skyrowan
