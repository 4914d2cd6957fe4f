#include "game/board/BombStrikes.h"
#include "engine/time/Chance.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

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

/// Targets by kind: "b" a colour bomb, any other letter a plain ball.
struct ScatteredTargets {
    explicit ScatteredTargets(std::string_view kinds) {
        for (const char kind : kinds) {
            held.push_back({.type = std::string(kind == 'b' ? ChipKinds::BOMB : ChipKinds::SIMPLE)});
        }
        for (const Chip& chip : held) {
            records.push_back(&chip);
        }
    }

    std::deque<Chip> held;
    std::vector<const Chip*> records;
};

constexpr BombStrikes::Scatter SCATTER{.unit = 0.1, .flight = 0.4, .decorationUnit = 0.55, .trailing = 0.2};

TEST(BombStrikesTest, AScatteredColouredBlastStaggersEachStrikeOneToFiveUnitsAndLeavesOtherBombsToTheirOwnBlow) {
    const ScatteredTargets targets("pbpppb");
    Chance::seed(7);
    const BombStrikes::Plan plan = BombStrikes::scattered(targets.records, targets.records[5], true, SCATTER);
    // The shuffle's draws, then one for each target.
    EXPECT_EQ(Chance::draws(), 3 * targets.records.size());
    ASSERT_EQ(plan.strikes.size(), targets.records.size());
    EXPECT_TRUE(plan.decorations.empty());
    EXPECT_DOUBLE_EQ(plan.flight, SCATTER.flight);
    double latest = 0;
    for (const BombStrikes::Strike& strike : plan.strikes) {
        // The bomb that paired is struck as any target; the other is left to go off at once.
        EXPECT_EQ(strike.ownBlow, strike.target == 1) << strike.target;
        if (!strike.ownBlow) {
            EXPECT_GE(strike.start, SCATTER.unit);
            EXPECT_LT(strike.start, 5 * SCATTER.unit);
            latest = std::max(latest, strike.start);
        } else {
            EXPECT_EQ(strike.start, 0);
        }
    }
    EXPECT_GE(plan.latest, latest);
    EXPECT_DOUBLE_EQ(plan.end, plan.latest + SCATTER.flight + SCATTER.trailing);

    // The same draws give the same plan, in the order of a shuffle of the targets themselves.
    Chance::seed(7);
    std::vector<const Chip*> shuffled = targets.records;
    ArrayUtils::shuffleVector(shuffled);
    std::ranges::reverse(shuffled);
    for (std::size_t index = 0; index < shuffled.size(); ++index) {
        EXPECT_EQ(targets.records[plan.strikes[index].target], shuffled[index]);
    }
}

TEST(BombStrikesTest, TwoBombsStrikeAllTogetherAfterAUnitWithDecorationFlightsToAllButTheBombs) {
    const ScatteredTargets targets("ppbpb");
    Chance::seed(3);
    const BombStrikes::Plan plan = BombStrikes::scattered(targets.records, targets.records[4], false, SCATTER);
    // The shuffle's draws, then one for each decoration.
    EXPECT_EQ(Chance::draws(), 2 * targets.records.size() + 3);
    ASSERT_EQ(plan.decorations.size(), 3U);
    for (const BombStrikes::Strike& decoration : plan.decorations) {
        EXPECT_NE(targets.records[decoration.target]->type, ChipKinds::BOMB);
        EXPECT_GE(decoration.start, SCATTER.decorationUnit);
        EXPECT_LT(decoration.start, 5 * SCATTER.decorationUnit);
    }
    ASSERT_EQ(plan.strikes.size(), targets.records.size());
    for (const BombStrikes::Strike& strike : plan.strikes) {
        EXPECT_DOUBLE_EQ(strike.start, SCATTER.unit);
        EXPECT_EQ(strike.ownBlow, strike.target == 2) << strike.target;
    }
    // Struck as hit, and over a flight's time and the trailing wait after the blast's start.
    EXPECT_EQ(plan.flight, 0);
    EXPECT_EQ(plan.latest, 0);
    EXPECT_DOUBLE_EQ(plan.end, SCATTER.flight + SCATTER.trailing);
    // The decorations go in the order drawn, the strikes from the last drawn.
    for (std::size_t index = 0, decoration = 0; index < plan.strikes.size(); ++index) {
        const std::size_t target = plan.strikes[plan.strikes.size() - 1 - index].target;
        if (targets.records[target]->type != ChipKinds::BOMB) {
            EXPECT_EQ(plan.decorations[decoration++].target, target);
        }
    }
}

} // namespace
} // namespace skyrowan
