#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/field/PlayedField.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/tasks/GameHelperTasks.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "playtest/driver/PlainLevel.h"
#include "support/Harness.h"

#include <fmt/format.h>

#include <map>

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

/// One move is left, and the orange dragon, one chip short of her charge, breaks two glass tiles when she strikes.
class LastMove : public LevelTurns {
protected:
    /// The swap of the one move makes a line of her colour at the bottom, away from the glass on the top row.
    void playTheLastMove(std::string_view topRow, int glass) {
        const Value level = PlayedField::levelOf(
            {std::string(topRow), "3 4 5 3 4 2 1 2 6", "5 5 2 4 2 3 6 6 1"},
            fmt::format(
                R"({{"T": 3, "g": {}, "m": 1, "h": {{"id": "0", "hSC": 7, "t": {{"b5": 8}}, "hTP": {{"tgl": "100"}}}}}})",
                glass));
        // A level past her welcome, where she is the player's already.
        level.set("id", PLAIN_LEVEL_ID);
        launchIntoLevel(PLAIN_LEVEL_ID, level);
        _scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH, callback([this] { ++strikes; }));
        _scope.listen(context().bus(), GameEvents::STATE_CHANGE, callback([this] {
                          openedToSwaps +=
                              GameHelperActions::ready() && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
                      }));
        // Past the goals' banner.
        wait(3);
        ASSERT_TRUE(awaitTurn());
        ASSERT_TRUE(context().level().field->swapBalls(ball(2, 0), ball(2, 1)));
    }
    static bool lost() { return GameTasksMobile::gameLogData()->r == GameLogData::LOOSE_REASON_NO_MOVES; }
    static bool won() { return context().level().endGameInitialized; }

    int strikes = 0;
    /// Times that the field was handed to the player, who has no move left, while her strike was under way.
    int openedToSwaps = 0;

private:
    Scope _scope;
};

TEST_F(LastMove, AHelperChargedByTheLastMoveStrikesAndItsStrikeWins) {
    playTheLastMove("2 3 4 2 3 4 3,d 4,d 3", 2);
    ASSERT_TRUE(waitUntil([] { return won() || lost(); }, 30));
    EXPECT_TRUE(won()) << "her strike met the goal";
    EXPECT_FALSE(lost());
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(openedToSwaps, 0);
}

TEST_F(LastMove, AStrikeThatLeavesTheGoalUnmetLosesOnceItHasLanded) {
    playTheLastMove("2 3 4 2 3 4 3,d 4,d 3,d", 3);
    ASSERT_TRUE(waitUntil(lost, 30));
    EXPECT_EQ(strikes, 1);
    std::vector<int> left;
    for (const auto& condition : LevelGoals::getTasksConditions()) {
        left.push_back(condition->count());
    }
    EXPECT_THAT(left, testing::ElementsAre(1)) << "the loss comes after the strike has broken its two tiles";
    wait(10);
    EXPECT_EQ(strikes, 1) << "she strikes once, and the level stays lost";
    EXPECT_FALSE(won());
}

/// A full crawler stands on the bottom row, so it loses the level at its next step. The glass tile under the 1s is the
/// only goal, and the score stays under the third star.
class CrawlerAtTheBottom : public LevelTurns {
protected:
    void play(GridPoint from, GridPoint to) {
        const Value level =
            PlayedField::levelOf({"4 4 5 4 6", "2 3 1 5 6", "1,d 1 4 6 2"}, R"({"T": 2, "g": 1, "s": [1, 2, 1e8]})");
        level.set("id", 3);
        launchIntoLevel(3, level);
        ASSERT_TRUE(ball(4, 0)->replaceBy(make<BallGingermanMobile>(3)));
        // Past the goals' banner, when the crawlers begin to dig.
        wait(3);
        ASSERT_TRUE(awaitTurn());
        ASSERT_TRUE(context().level().field->swapBalls(ball(from.x, from.y), ball(to.x, to.y)));
        ASSERT_TRUE(waitUntil([] { return won() || lost(); }, 30));
    }
    static bool lost() { return GameTasksMobile::gameLogData()->r == GameLogData::LOOSE_REASON_NO_MOVES; }
    static bool won() { return context().level().endGameInitialized; }
};

TEST_F(CrawlerAtTheBottom, TakesNoLossAfterTheMoveThatMetEveryGoal) {
    // The 1s line up over the glass.
    play({2, 1}, {2, 0});
    EXPECT_TRUE(LevelGoals::isAllTasksCompleted());
    EXPECT_TRUE(won());
    EXPECT_FALSE(lost());
    wait(3);
    EXPECT_FALSE(lost()) << "the won level stays won";
}

TEST_F(CrawlerAtTheBottom, LosesTheLevelAfterAMoveThatLeftAGoal) {
    // The 4s line up on the top row, away from the glass.
    play({2, 2}, {3, 2});
    EXPECT_TRUE(lost());
    EXPECT_FALSE(won());
}

/// A shape of 6s made by a swap on a level that collects 6s, whose dragon charges on 6s too.
struct Shape {
    const char* name;
    PlayedField::Rows rows;
    /// The 6s that leave the board: every chip of the shape, its new chip taking the place of one.
    int sixesGone;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class ChipsCountedOnce : public LevelTurns, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        const Value level =
            PlayedField::levelOf(GetParam().rows, R"({"T": 65, "cM": {"b6": 40}, "h": {"id": "0", "t": {"b6": 40}}})");
        // A level past her welcome, where she is the player's already.
        level.set("id", PLAIN_LEVEL_ID);
        launchIntoLevel(PLAIN_LEVEL_ID, level);
        _scope.listen(context().bus(), GameEvents::BALL_BLOWED_TASK,
                      callback([this](const Chip& ball) { ++handedOver[ball.chipId]; }));
        _scope.listen(context().bus(), GameEvents::GAME_HELPER_TARGET_COLLECTED, callback([this] { ++charged; }));
        // Past the goals' banner, once her slot is charging.
        wait(3);
        ASSERT_TRUE(awaitTurn());
    }

    static int collectLeft() { return LevelGoals::getTasksConditions().front()->count(); }

    std::map<Chip::Id, int> handedOver;
    int charged = 0;

private:
    Scope _scope;
};

TEST_P(ChipsCountedOnce, ByTheGoalsAndTheHelpersChargeWhenAStripedChipOfTheShapeFires) {
    // The 6 swapped down takes the new chip's cell, which the striped chip's row blast hits as it is gathered.
    ASSERT_TRUE(context().level().field->swapBalls(ball(2, 1), ball(2, 0)));
    ASSERT_TRUE(awaitTurn());
    EXPECT_THAT(handedOver, testing::Each(testing::Pair(testing::_, 1)));
    EXPECT_THAT(handedOver, testing::SizeIs(GetParam().sixesGone));
    EXPECT_EQ(collectLeft(), 40 - GetParam().sixesGone);
    EXPECT_EQ(charged, GetParam().sixesGone);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ChipsCountedOnce,
    testing::Values(Shape{"a row of four with a striped chip at its left end", {"1 2 6 2 1", "h6 6 3 6 4"}, 4},
                    Shape{"a row of four with a striped chip at its right end", {"1 2 6 2 1", "6 6 3 h6 4"}, 4},
                    Shape{"a row of five", {"1 2 6 2 1 2", "h6 6 3 6 6 4"}, 5},
                    // Its blast goes up its column, away from the new chip's cell.
                    Shape{"a row of four with an upright striped chip", {"1 2 6 2 1", "v6 6 3 6 4"}, 4}),
    [](const testing::TestParamInfo<Shape>& info) { return std::to_string(info.index); });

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
