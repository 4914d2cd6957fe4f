#include "game/board/Conveyors.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace skyrowan
