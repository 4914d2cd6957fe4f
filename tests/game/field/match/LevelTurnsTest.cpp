#include "game/field/PlayedField.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/session/GameLogData.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// Small boards in the whole game, with its goals, effects and content.
class LevelTurns : public HarnessTest {
protected:
    LevelTurns() : HarnessTest({.boot = Boot::Nothing}) {}

    void start(const PlayedField::Rows& rows, std::string_view settings = "{}") {
        const Value level = PlayedField::levelOf(rows, settings);
        level.set("id", 3);
        launchIntoLevel(3, level);
        awaitTurn();
    }

    static Ref<BallMobile> ball(int x, int y) { return context().level().field->balls[{x, y}]; }
};

TEST_F(LevelTurns, GoalsMetWithNoSwapLeftWinTheLevel) {
    start({"2 3 1", "1,d 1 4"}, R"({"T": 2, "g": 1, "s": [10, 20, 30]})");
    ASSERT_TRUE(context().level().field->swapBalls(ball(2, 1), ball(2, 0)));
    EXPECT_TRUE(waitUntil([] { return context().level().endGameInitialized; }, 30));
    EXPECT_FALSE(context().level().field->checkPossibleMoves());
}

TEST_F(LevelTurns, ABlastCountsEachBallAndEachGlassOnItsWayOnce) {
    start({"2 3 1 H 5 6 5 H", "1 1 4 2,d 6,d 5,d 2,d 3"}, R"({"T": 66, "g": 9, "cM": {"b2": 9}})");
    ball(1, 0)->replaceBy(as<BallMobile>(ChipTypes::getChipByType(ChipTypes::COMB_4X_HORIZONTAL, 1)));
    ASSERT_TRUE(context().level().field->swapBalls(ball(2, 1), ball(2, 0)));
    awaitTurn();
    std::vector<int> left;
    for (const auto& condition : LevelGoals::getTasksConditions()) {
        left.push_back(condition->count());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre(5, 7));
}

TEST_F(LevelTurns, ABoardThatNoReshuffleCanHelpIsLost) {
    start({"1 H 1 H 1 H 2"});
    EXPECT_TRUE(waitUntil([] { return GameTasksMobile::gameLogData()->r == GameLogData::LOOSE_REASON_NO_MATCHES; }, 3));
}

TEST_F(LevelTurns, AnIdlePlayerIsShownAMoveUntilTheNextSwap) {
    start({"2 3 1 H 5 6 5", "1 1 4 H 6 5 6"});
    const Ref<BallMobile> hinted = ball(2, 1);
    const auto pulses = [&] {
        return std::abs(hinted->sprite()->scaleX() / hinted->originScale() - 1) > 0.02 ||
               std::abs(hinted->sprite()->rotation()) > 0.02;
    };
    wait(1);
    EXPECT_FALSE(waitUntil(pulses, 5.5));
    EXPECT_TRUE(waitUntil(pulses, 2));

    ASSERT_TRUE(context().level().field->swapBalls(ball(4, 1), ball(5, 1)));
    wait(1);
    EXPECT_FALSE(waitUntil(pulses, 5));
    EXPECT_TRUE(waitUntil(pulses, 4)) << "a swap that came back leaves the player idle again";
}

} // namespace
} // namespace skyrowan
