#include "game/board/Conveyors.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using Pass = Conveyors::Pass;
using Step = Conveyors::Step;

TEST(ConveyorsTest, PartsAreReadFromTheirSymbolsInAnyOrder) {
    EXPECT_EQ(Conveyors::readPart("j12_3"), (std::pair<std::string, int>{"j12", 3}));
    EXPECT_EQ(Conveyors::readPart("j1").second, -1);

    Conveyors conveyors;
    conveyors.addPart({2, 0}, "j1_2");
    conveyors.addPart({0, 0}, "j1_0");
    conveyors.addPart({9, 9}, "j1_1");
    // A later cell of the same index takes the earlier one's place.
    conveyors.addPart({1, 0}, "j1_1");
    EXPECT_EQ(conveyors.lines().at("j1"), (Conveyors::Line{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(ConveyorsTest, EveryChipGoesOnByOneCellAndTheLastGoesRound) {
    Conveyors conveyors;
    // An open line along a row, and a ring of four whose last cell is beside its first.
    for (const auto& [cell, symbol] : std::vector<std::pair<GridPoint, std::string>>{{{0, 0}, "j1_0"},
                                                                                     {{1, 0}, "j1_1"},
                                                                                     {{2, 0}, "j1_2"},
                                                                                     {{5, 5}, "j2_0"},
                                                                                     {{6, 5}, "j2_1"},
                                                                                     {{6, 6}, "j2_2"},
                                                                                     {{5, 6}, "j2_3"}}) {
        conveyors.addPart(cell, symbol);
    }
    EXPECT_EQ(conveyors.steps(), (std::vector<Step>{
                                     {{0, 0}, {1, 0}, true},
                                     {{1, 0}, {2, 0}, true},
                                     // Round from the open line's far end to its start, which is no neighbour.
                                     {{2, 0}, {0, 0}, false},
                                     {{5, 5}, {6, 5}, true},
                                     {{6, 5}, {6, 6}, true},
                                     {{6, 6}, {5, 6}, true},
                                     {{5, 6}, {5, 5}, true},
                                 }));
}

TEST(ConveyorsTest, TheLinesMoveEveryIntervalOfPassesAndOneMoveAtATime) {
    const struct {
        int interval;
        std::vector<Pass> passes;
    } cases[] = {
        {0, {Pass::MOVES, Pass::MOVES}},
        {1, {Pass::MOVES, Pass::MOVES}},
        {2, {Pass::STILL, Pass::MOVES, Pass::STILL, Pass::MOVES}},
        {3, {Pass::STILL, Pass::STILL, Pass::MOVES}},
    };
    for (const auto& level : cases) {
        SCOPED_TRACE(level.interval);
        Conveyors conveyors;
        conveyors.addPart({0, 0}, "j1_0");
        conveyors.addPart({0, 1}, "j1_1");
        conveyors.start(level.interval);
        for (const Pass expected : level.passes) {
            const Pass pass = conveyors.pass();
            EXPECT_EQ(pass, expected);
            if (pass == Pass::MOVES) {
                // A pass while the lines still move is dropped, and does not count.
                EXPECT_TRUE(conveyors.moving());
                EXPECT_EQ(conveyors.pass(), Pass::DROPPED);
                conveyors.endMove();
            }
        }
    }
    // A board without conveyors never moves, and a level begins its count again.
    Conveyors none;
    EXPECT_EQ(none.pass(), Pass::STILL);
    Conveyors conveyors;
    conveyors.addPart({0, 0}, "j1_0");
    conveyors.addPart({0, 1}, "j1_1");
    conveyors.start(2);
    EXPECT_EQ(conveyors.pass(), Pass::STILL);
    conveyors.start(2);
    EXPECT_EQ(conveyors.pass(), Pass::STILL);
    conveyors.clear();
    EXPECT_TRUE(conveyors.empty());
}

/// Shows a move as a log of what the board asks, with the time on the board's clock and whether each chip counts as
/// moved, over chips that stand on the cells given.
class MoveLog final : public Conveyors::Hands {
public:
    MoveLog(OrderedCalls& clock, std::vector<GridPoint> chips) : _clock(clock) {
        for (const GridPoint cell : chips) {
            _chips.push_back(Chip{.position = cell});
        }
    }

    void sound() override { note("sounds"); }
    std::vector<std::shared_ptr<Conveyors::Carried>> carry(const std::vector<Conveyors::Step>& steps) override {
        std::vector<std::shared_ptr<Conveyors::Carried>> carried;
        for (const Conveyors::Step& step : steps) {
            const auto found = std::ranges::find(_chips, step.from, &Chip::position);
            carried.push_back(found == _chips.end() ? nullptr : std::make_shared<Shown>(*this, *found, step.to));
        }
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (carried[index]) {
                carried[index]->record().position = steps[index].to;
            }
        }
        return carried;
    }
    void answer() override { note("answered"); }
    const Chip& chipOn(GridPoint cell) const { return *std::ranges::find(_chips, cell, &Chip::position); }

    void note(const std::string& what) { log.push_back(std::to_string(_clock.now()).substr(0, 5) + " " + what); }

    std::vector<std::string> log;

private:
    struct Shown final : Conveyors::Carried {
        Shown(MoveLog& log, Chip& chip, GridPoint to) : log(log), chip(chip), to(to) {}
        Chip& record() override { return chip; }
        void slide() override { tell("slides"); }
        void fadeOut() override { tell("fades out"); }
        void standInItsCell() override { tell("stands"); }
        void fadeIn() override { tell("fades in"); }
        void tell(const std::string& what) {
            log.note(what + " to " + std::to_string(to.x) + "," + std::to_string(to.y) +
                     (chip.isMoved ? ", moved" : ", still"));
        }
        MoveLog& log;
        Chip& chip;
        GridPoint to;
    };

    OrderedCalls& _clock;
    std::deque<Chip> _chips;
};

TEST(ConveyorsTest, AMoveCarriesTheChipsAtOnceAndTheyStopCountingAsMovedAsTheirStepsEndOnTheBoardsClock) {
    Conveyors conveyors;
    conveyors.addPart({0, 0}, "j1_0");
    conveyors.addPart({1, 0}, "j1_1");
    conveyors.addPart({2, 0}, "j1_2");
    conveyors.start(0);
    ASSERT_EQ(conveyors.pass(), Pass::MOVES);
    OrderedCalls board;
    OrderedCalls mainClock;
    // The middle cell is empty: nothing is carried from it.
    MoveLog hands{board, {{0, 0}, {2, 0}}};
    conveyors.move(board, mainClock, hands);
    EXPECT_THAT(hands.log, testing::ElementsAre("0.000 sounds", "0.000 slides to 1,0, moved",
                                                "0.000 fades out to 0,0, moved", "0.000 fades in to 0,0, moved"));
    hands.log.clear();
    board.runUntil(0.4);
    // The chip that goes round stands in its cell as it has faded out; the one beside it slides on.
    EXPECT_THAT(hands.log, testing::ElementsAre("0.125 stands to 0,0, moved"));
    EXPECT_FALSE(hands.chipOn({0, 0}).isMoved);
    EXPECT_TRUE(hands.chipOn({1, 0}).isMoved);
    board.run();
    EXPECT_FALSE(hands.chipOn({1, 0}).isMoved);
    EXPECT_EQ(board.now(), Conveyors::SLIDE_SECONDS);
    EXPECT_TRUE(conveyors.moving());
    EXPECT_EQ(conveyors.pass(), Pass::DROPPED);
    EXPECT_NE(hands.log.back(), "0.500 answered");
    mainClock.run();
    // The answer comes on the main clock, once the move has ended.
    EXPECT_FALSE(conveyors.moving());
    EXPECT_EQ(hands.log.back(), "0.500 answered");
    EXPECT_EQ(mainClock.now(), Conveyors::REPLY_SECONDS);
}

} // namespace
} // namespace skyrowan
