#include "game/board/Generators.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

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

/// Notes what the board asks of the generator's view, and what the bus tells, in one order.
class ChargeHands final : public Generators::Hands {
public:
    explicit ChargeHands(std::vector<std::string>& log) : _log(log) {}
    void showCharge(int left) override { _log.push_back(std::to_string(left) + " left"); }
    void startGeneration() override { _log.push_back("discharges"); }

private:
    std::vector<std::string>& _log;
};

TEST(GeneratorsTest,
     AHitChargesAGeneratorOnceUntilTheFieldFalls_ABoostersDischargesIt_AndBallsBesideChargeItByTheirLines) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    context().bus().addEventListener(GameEvents::BALL_REMOVED, callback([&log] { log.push_back("removed"); }));
    ChargeHands hands{log};
    Chip generator{.position = {4, 4},
                   .type = std::string(ChipKinds::BLOCKER_GENERATOR_STATIC),
                   .blower = std::string(ChipKinds::COMB_4X_HORIZONTAL),
                   .charges = 5};
    Blockers::GeneratorMemory memory;
    Generators::hit(generator, memory, hands);
    // A second blast before the field falls.
    Generators::hit(generator, memory, hands);
    Chip matched{.position = {4, 5}};
    matched.inLine = true;
    matched.headCombinationID = "4_5";
    matched.blower = ChipKinds::BOMB;
    Generators::chargeBy(matched, generator, memory, hands);
    memory = {};
    generator.blower = ChipKinds::BOOSTER_BLOWER;
    Generators::hit(generator, memory, hands);
    EXPECT_EQ(generator.charges, 1);
    EXPECT_THAT(log, testing::ElementsAre("4 left", "removed", "3 left", "2 left", "1 left", "discharges", "removed"));
}

/// Shows a discharge as a log of what the board asks, with the time on the board's clock, over a board of balls that a
/// test may move or take away meanwhile.
class DischargeLog final : public Generators::DischargeHands {
public:
    DischargeLog(Balls& balls, OrderedCalls& clock, std::vector<std::string>& log)
        : _balls(balls), _clock(clock), _log(log) {}

    void showDischarge() override { note("discharges"); }
    std::vector<Chip*> freeBalls() const override { return _balls.all(); }
    bool makesLine(const Chip&) const override { return false; }
    std::optional<Grid<Chip*>> balls() const override { return _balls.grid; }
    std::shared_ptr<Generators::Flight> accept(const Chip& ball) override {
        note("takes " + cellOf(ball));
        return std::make_shared<Shown>(*this, ball.position);
    }
    void note(const std::string& what) { _log.push_back(std::to_string(_clock.now()) + " " + what); }

private:
    static std::string cellOf(const Chip& ball) {
        return std::to_string(ball.position.x) + "," + std::to_string(ball.position.y);
    }

    struct Shown final : Generators::Flight {
        Shown(DischargeLog& log, GridPoint cell) : log(log), cell(cell) {}
        void setOff() override { log.note("flies to " + std::to_string(cell.x) + "," + std::to_string(cell.y)); }
        void replace(const Generators::Made& made) override {
            log.note(std::string(made.type) + " " + std::to_string(made.colorId) + " on " + std::to_string(cell.x) +
                     "," + std::to_string(cell.y));
        }
        DischargeLog& log;
        GridPoint cell;
    };

    Balls& _balls;
    OrderedCalls& _clock;
    std::vector<std::string>& _log;
};

TEST(GeneratorsTest, ADischargeChoosesItsBallsOnTheBoardsClockAndChangesThoseStillInPlaceAsTheirPicturesArrive) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls clock;
    const auto count = [&](std::string what) {
        return callback([&log, &clock, what] { log.push_back(std::to_string(clock.now()) + " " + what); });
    };
    context().bus().addEventListener(BlockerGeneratorStaticEvent::ADD_ANIMATED_COUNT, count("counted"));
    context().bus().addEventListener(BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT, count("done"));
    Balls balls({1, 2, 0, /**/ 0, 0, 0, /**/ 0, 0, 0});
    DischargeLog hands{balls, clock, log};
    Chip generator{.colorId = 4, .type = std::string(ChipKinds::BLOCKER_GENERATOR_STATIC), .charges = 0};
    const Generators::Settings settings{3, 2, 0.5, TIMING};
    Generators::Discharging state;
    Generators::discharge(generator, Generators::COLOR, settings, state, clock, hands, &first);
    // It comes back to its charges at once; nothing is chosen before the delay.
    EXPECT_EQ(generator.charges, 3);
    EXPECT_THAT(log, testing::ElementsAre("0.000000 discharges", "0.000000 counted"));
    clock.runUntil(0.5);
    // (0,0) and then (1,0) are painted as they are chosen; the first flies last.
    EXPECT_EQ((balls.grid[{1, 0}]->colorId), 4);
    // The ball on (0,0) moves away before its picture arrives, and keeps the colour it had.
    balls.grid[{0, 0}]->isMoved = true;
    clock.run();
    EXPECT_EQ((balls.grid[{0, 0}]->colorId), 1);
    EXPECT_THAT(log, testing::ElementsAre("0.000000 discharges", "0.000000 counted", "0.500000 takes 0,0",
                                          "0.500000 takes 1,0", "0.750000 flies to 1,0", "1.000000 flies to 0,0",
                                          "1.250000 BallMobile::SIMPLE 4 on 1,0", "1.500000 done"));
    EXPECT_EQ(state.flightsLeft, 0);

    // Charged no more, it does nothing; charged again, a discharge that finds no ball is done as it chooses.
    log.clear();
    Generators::discharge(generator, Generators::COLOR, settings, state, clock, hands, &first);
    EXPECT_TRUE(log.empty());
    generator.charges = 0;
    Balls bombs({0, 0, 0, /**/ 0, 0, 0, /**/ 0, 0, 0});
    DischargeLog none{bombs, clock, log};
    Generators::discharge(generator, Generators::STRIPED, settings, state, clock, none, &first);
    clock.run();
    EXPECT_THAT(log, testing::ElementsAre("1.500000 discharges", "1.500000 counted", "2.000000 done"));
}

} // namespace
} // namespace skyrowan
