#include "game/board/BombStrikes.h"
#include "engine/time/Chance.h"
#include "foundation/utils/ArrayUtils.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace skyrowan {
namespace {

TEST(BombStrikesTest, EachFlightWaitsForItsDistanceLessOneCellAndTheBlastEndsAfterTheFarthest) {
    const std::vector<GridPoint> targets = {{4, 5}, {7, 4}, {4, 0}, {5, 5}, {1, 8}};
    Chance::seed(11);
    const BombStrikes::Plan plan = BombStrikes::plan(targets, {4, 4}, 0.05, 0.3);
    ASSERT_EQ(plan.strikes.size(), targets.size());
    // Every target is struck once.
    std::vector<std::size_t> struck;
    for (const BombStrikes::Strike& strike : plan.strikes) {
        struck.push_back(strike.target);
    }
    std::ranges::sort(struck);
    EXPECT_EQ(struck, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    const double expected[] = {0, 2 * 0.05, 3 * 0.05, (std::sqrt(2.0) - 1) * 0.05, 4 * 0.05};
    for (const BombStrikes::Strike& strike : plan.strikes) {
        EXPECT_DOUBLE_EQ(strike.start, expected[strike.target]) << strike.target;
    }
    EXPECT_DOUBLE_EQ(plan.flight, 0.3);
    // The farthest is five cells away, four units of stagger.
    EXPECT_DOUBLE_EQ(plan.end, (4 + BombStrikes::TRAILING_UNITS) * 0.05 + 0.3);
}

TEST(BombStrikesTest, TheOrderIsTheGeneralSourcesShuffleSetGoingFromItsLast) {
    const std::vector<GridPoint> targets = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    Chance::seed(5);
    const auto draws = Chance::draws();
    const BombStrikes::Plan plan = BombStrikes::plan(targets, {8, 8}, 0.07, 0.3);
    // The same draws as a shuffle of the targets themselves, which the views once made.
    EXPECT_EQ(Chance::draws() - draws, 2 * targets.size());
    Chance::seed(5);
    std::vector<GridPoint> shuffled = targets;
    ArrayUtils::shuffleVector(shuffled);
    std::ranges::reverse(shuffled);
    for (std::size_t index = 0; index < shuffled.size(); ++index) {
        EXPECT_EQ(targets[plan.strikes[index].target], shuffled[index]);
    }
}

TEST(BombStrikesTest, ABlastWithoutTargetsDrawsNothingAndEndsAfterItsTrailingUnits) {
    Chance::seed(2);
    const BombStrikes::Plan plan = BombStrikes::plan({}, {0, 0}, 0.07, 0.3);
    EXPECT_TRUE(plan.strikes.empty());
    EXPECT_EQ(Chance::draws(), 0u);
    EXPECT_DOUBLE_EQ(plan.end, BombStrikes::TRAILING_UNITS * 0.07 + 0.3);
}

} // namespace
} // namespace skyrowan
