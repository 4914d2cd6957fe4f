#include "game/board/Pies.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using Drop = Pies::Drop;

TEST(PiesTest, ASliceIsCollectedOnceAndABoosterTakesOneOfThoseMissing) {
    Pies::Slices slices(5);
    EXPECT_EQ(slices.missing, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Pies::collect(slices, 2));
    EXPECT_FALSE(Pies::collect(slices, 2));
    EXPECT_FALSE(Pies::collect(slices, 6));
    EXPECT_EQ(Pies::boosterSlice(slices, [] { return 0.0; }), 1);
    EXPECT_EQ(Pies::boosterSlice(slices, [] { return 0.99; }), 5);
    for (const int color : {1, 3, 4, 5}) {
        Pies::collect(slices, color);
    }
    EXPECT_TRUE(slices.complete());
    // A full pie draws nothing for a booster's hit.
    EXPECT_EQ(Pies::boosterSlice(slices,
                                 [] {
                                     ADD_FAILURE() << "a full pie made a draw";
                                     return 0.0;
                                 }),
              std::nullopt);
}

TEST(PiesTest, TheFinalBlastDropsOnWhatEachCellHoldsNearerCellsFirst) {
    // A pie in the corner of a board of three: a hole, a net over a ball, an empty cell, and balls elsewhere.
    std::deque<Chip> held;
    const auto chip = [&held](std::string_view type, GridPoint cell) {
        return &held.emplace_back(Chip{.position = cell, .type = std::string(type)});
    };
    Grid<Chip*> balls(3);
    Grid<Chip*> blockers(3);
    for (const GridPoint cell : balls.points()) {
        balls.set(cell, chip(ChipKinds::SIMPLE, cell));
    }
    const Chip& pie = *chip(ChipKinds::PIE_5, {0, 0});
    blockers.set({0, 0}, const_cast<Chip*>(&pie));
    balls.set({0, 0}, nullptr);
    blockers.set({1, 0}, chip(ChipKinds::WHOLE, {1, 0}));
    balls.set({1, 0}, nullptr);
    blockers.set({0, 1}, chip(ChipKinds::NET, {0, 1}));
    balls.set({2, 2}, nullptr);
    const auto blast = Pies::finalBlast(pie, balls, blockers, 0.5, 0.25);
    const double diagonal = (std::hypot(1, 1) - 1) * 0.5;
    const double far = (std::hypot(2, 1) - 1) * 0.5;
    // Column by column from the bottom.
    EXPECT_EQ(blast.drops, (std::vector<Drop>{{{0, 1}, true, 0},
                                              {{0, 2}, false, 0.5},
                                              {{1, 1}, false, diagonal},
                                              {{1, 2}, false, far},
                                              {{2, 0}, false, 0.5},
                                              {{2, 1}, false, far}}));
    EXPECT_DOUBLE_EQ(blast.pulse, (std::hypot(2, 1) - 1 + 2) * 0.5 + 0.25);
}

} // namespace
} // namespace skyrowan
