/*
 * Drives the boss goal mostly by dispatching events on the game's bus instead of playing moves,
 * then compares its life, its condition counts and the events it sends back. A level has to be
 * started first, because the helpers look the boss up among the current goals. Blow events lower
 * the life, landing events announce a life change for the bar, and the queue's boss action is
 * answered either by a throw or by a default completion. The throwing state is reached through
 * static functions, so it has to be cleared between levels.
 */
#include "game/field/PlayedField.h"

#include "engine/core/Error.h"
#include "game/board/Chip.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/bosses/BossActionObjectHelperMobile.h"
#include "game/rules/bosses/BossActions.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

class BossTest : public PlayedField {
protected:
    // No three equal colours stand in a line on this board, so nothing matches by itself and only
    // the dispatched events change the counts.
    void startBoss(std::string_view settings) { start({"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"}, settings); }

    // Looked up afresh on each call, so it follows a restart of the level. The result is
    // dereferenced unchecked: call it only while a level with a boss goal is running.
    static BossTaskMobile& boss() { return *GameTasksMobile::goal<BossTaskMobile>(); }
    static void send(EventName name, const Value& data = {}) { context().bus().dispatch(name, data); }
    // A colour n is counted under the key "bn", so blowBall(3) is matched against "b3".
    static void blowBall(int color) { send(GameEvents::BALL_BLOWED_TASK, Chip{.colorId = color}); }
    static void blowBlocker(std::string_view type) {
        send(GameEvents::BLOCKER_BLOWED_TASK, Value::map({{"type", type}}));
    }
    // Each entry ends in a space, the last one too, so expected strings need it as well: "b1:0
    // tc:0 ".
    static std::string counts() {
        std::string text;
        for (const auto& condition : *boss().taskConditions()) {
            text += fmt::format("{}:{} ", condition->conditionKey(), condition->count());
        }
        return text;
    }

    /// Runs the boss's step as the queue does after a move, and says how it answered.
    std::string bossStep() {
        std::string answer;
        // The callbacks write to answer by reference, so answer is declared before this scope and
        // outlives it.
        Scope listening;
        for (const EventName name : {QueueEvent::ACTION_COMPLETE, QueueEvent::DEFAULT_COMLETE}) {
            listening.listen(context().bus(), name, callback([&answer, name] { answer = name.text(); }));
        }
        // Has to be set again before every boss action; the loops that skip this helper do the
        // same.
        BossActions::setMovesDecrased(true);
        send(QueueEvent::BOSS_ACTION);
        // Either event ends the wait. The turn is then awaited too, so that the next step does not
        // begin while a throw is still running.
        await("the boss's answer", [&] { return !answer.empty(); });
        awaitTurn();
        return answer == QueueEvent::ACTION_COMPLETE.text() ? "throw" : "-";
    }

    int timeBombs() const {
        int count = 0;
        for (const GridPoint point : field->balls.points()) {
            count += field->balls[point] && field->balls[point]->type() == ChipTypes::TIMEBOMB ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BossTest, EachCountedChipTakesOnePointOfLifeAndTheLastOneBeatsTheBoss) {
    // Life is 55 + 0: the zero under b3 adds none, but it makes colour 3 a counted one whose count
    // runs below zero.
    startBoss(R"({"T": 16, "B": 55, "bM": {"b3": 0}})");
    std::vector<double> ratios;
    Scope listening;
    listening.listen(context().bus(), GameEvents::UPDATE_COMPLETE_RATIO,
                     callback([&ratios](const Value& data) { ratios.push_back(data["completeRatio"].toNumber()); }));
    EXPECT_EQ(boss().totalLife(), 55U);
    for (int hit = 1; hit <= 54; ++hit) {
        blowBall(3);
        // Colour 2 has no condition, so 54 rounds take 54 points, not 108, and add no ratios of
        // their own.
        blowBall(2);
    }
    EXPECT_EQ(boss().currentLife(), 1U);
    EXPECT_EQ(counts(), "b3:-54 ");
    EXPECT_FALSE(boss().isComplete());
    blowBall(3);
    EXPECT_TRUE(boss().isComplete());
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
    ASSERT_EQ(ratios.size(), 55U);
    EXPECT_DOUBLE_EQ(ratios.front(), 1.0 / 55);
    // Index 26 holds the ratio sent after the 27th counted hit.
    EXPECT_DOUBLE_EQ(ratios[26], 27.0 / 55);
    EXPECT_DOUBLE_EQ(ratios.back(), 1);
}

TEST_F(BossTest, LifeIsTheExtraLifeAndTheCountsLessTheEasingButNeverBelowNothing) {
    // The total is B plus all counts in bM, and the easing is taken from what is left, not from
    // the total. In the second row 20 + 10 = 30, the easing takes 5 + 4 = 9, so 21 are left, b1
    // falls to 6 and the ratio is 9 / 30. Price 40 has no entry in bD and eases nothing.
    const struct {
        const char* level;
        int easingPrice;
        unsigned total;
        unsigned left;
        const char* counts;
        double ratio;
    } cases[] = {
        {R"({"B": 0, "bM": {"b1": 10, "tc": 4}})", 0, 14, 14, "b1:10 tc:4 ", 0},
        {R"({"B": 20, "bM": {"b1": 10}, "bD": {"30": {"B": 5, "bM": {"b1": 4}}}})", 30, 30, 21, "b1:6 ", 0.3},
        {R"({"B": 20, "bM": {"b1": 10}, "bD": {"30": {"B": 5, "bM": {"b1": 4}}}})", 40, 30, 30, "b1:10 ", 0},
        // An easing that takes more than the whole life leaves the boss with none, rather than wrapping round.
        {R"({"B": 5, "bM": {"b1": 3}, "bD": {"9": {"B": 50, "bM": {"b1": 1}}}})", 9, 8, 0, "b1:2 ", 1},
    };
    for (const auto& one : cases) {
        // Must be set before the start, which uses the price up and puts it back to 0; hence each
        // row sets its own.
        context().flags().levelEasingBoughtPrice = one.easingPrice;
        // Inserts the goal type just behind the opening brace, which gives {"T": 16, "B": 0, ...}.
        startBoss(std::string(one.level).insert(1, R"("T": 16, )"));
        EXPECT_EQ(boss().totalLife(), one.total) << one.level;
        EXPECT_EQ(boss().currentLife(), one.left) << one.level;
        EXPECT_EQ(counts(), one.counts) << one.level;
        EXPECT_DOUBLE_EQ(BossTaskMobile::completeRatio(), one.ratio) << one.level;
        EXPECT_EQ(context().flags().levelEasingBoughtPrice, 0);
        leave();
    }
}

TEST_F(BossTest, AnUncountedChipTakesNothingAndABeatenBossStaysBeaten) {
    startBoss(R"({"T": 16, "B": 0, "bM": {"b1": 2, "tc": 0}})");
    listenTo({GameEvents::BOSS_LIFE_CHANGE, GameEvents::TASK_CONDITION_CHANGED});
    blowBall(1);
    blowBall(1);
    // The life of 2 is already gone here, and b1, which began above zero, stops at 0.
    blowBall(1);
    EXPECT_EQ(counts(), "b1:0 tc:0 ");
    EXPECT_TRUE(boss().isComplete()) << "a full life of 2 with a countless key";
    heard.clear();
    // The wrapper counts under tc, which began at 0 and so goes on to -1 even after the boss is
    // beaten, while the unsigned life stays at 0.
    blowBlocker(ChipTypes::WRAPPER);
    EXPECT_EQ(boss().currentLife(), 0U);
    EXPECT_EQ(counts(), "b1:0 tc:-1 ");
    EXPECT_THAT(heard, ElementsAre("TASK_CONDITION_CHANGED", "BOSS_LIFE_CHANGE")) << "the completion is told again";
}

TEST_F(BossTest, LandingsMoveTheBarWithTheirColourAndForcedCompletionReportsEachCondition) {
    startBoss(R"({"T": 16, "B": 10, "bM": {"b1": 3, "tc": 2}})");
    std::vector<int> colors;
    Scope listening;
    listening.listen(context().bus(), GameEvents::BOSS_LIFE_CHANGE,
                     callback([&colors](const Value& life) { colors.push_back(life["color"].toInt()); }));
    listenTo({GameEvents::TASK_AUTO_COMPLETED});
    send(GameEvents::FLYING_BLOWED, 1);
    send(GameEvents::FLYING_BLOWED, 4);
    // There is no tgl condition here, yet a blocker's landing still sends a life change, with -1
    // in place of a colour.
    send(GameEvents::FLYING_BLOCKER_BLOWED, Value::map({{"type", "tgl"}}));
    EXPECT_THAT(colors, ElementsAre(1, -1)) << "a colour that no condition has moves nothing";

    colors.clear();
    // One life change comes for each of the two conditions but only one completion event, and the
    // 10 points of extra life go as well.
    send(GameEvents::TASK_GUARANTED_COMPLETE);
    EXPECT_THAT(colors, ElementsAre(-1, -1));
    EXPECT_THAT(heard, ElementsAre("TASK_AUTO_COMPLETED"));
    EXPECT_EQ(counts(), "b1:0 tc:0 ");
    EXPECT_EQ(boss().currentLife(), 0U);
}

TEST_F(BossTest, TheBossThrowsEveryFewMovesWhileFewerThanTheMostAreAlive) {
    startBoss(R"({"T": 272, "B": 55, "bM": {"b3": 0}, "S": {"B": {"spawn": 3, "max": 2}}})");
    listenTo({BossActions::BOSS_ACTION_START});
    std::string throws;
    // With an interval of 3, moves 1 to 3 pass and move 4 throws, then 5 and 6 pass and 7 throws.
    for (int move = 1; move <= 10; ++move) {
        throws += bossStep();
    }
    EXPECT_EQ(throws, "---throw--throw---") << "moves 4 and 7; at 10 two are alive already";
    EXPECT_EQ(timeBombs(), 2);
    EXPECT_THAT(heard, ElementsAre("BOSS_ACTION_START", "BOSS_ACTION_START"));
    EXPECT_FALSE(BossActions::ready());

    listenTo({QueueEvent::ACTION_COMPLETE, QueueEvent::DEFAULT_COMLETE});
    for (int hit = 0; hit < 55; ++hit) {
        blowBall(3);
    }
    heard.clear();
    for (int move = 1; move <= 4; ++move) {
        BossActions::setMovesDecrased(true);
        // Nothing is awaited between the steps, so the default answer has to come during the
        // dispatch itself.
        send(QueueEvent::BOSS_ACTION);
    }
    EXPECT_EQ(heard, std::vector<std::string>(4, "queueEventdefaultComplete")) << "a beaten boss throws no more";
}

TEST_F(BossTest, LeavingInTheMiddleOfAThrowLeavesTheNextLevelFree) {
    startBoss(R"({"T": 272, "B": 55, "bM": {"b3": 0}, "S": {"B": {"spawn": 1, "max": 5}}})");
    // With an interval of 1 the first step only lets the interval pass; the next one throws.
    bossStep();
    BossActions::setMovesDecrased(true);
    send(QueueEvent::BOSS_ACTION);
    wait(1.1);
    // The rest only means something if the level is left in mid-throw, so a missed moment stops
    // the test here.
    ASSERT_TRUE(BossActions::ready()) << "the throw is in the air";
    leave();
    EXPECT_FALSE(BossActions::ready());

    start({"2 3 1 2", "1 1 2 3"});
    swap({2, 0}, {2, 1});
    EXPECT_TRUE(await("a move in the next level", [] { return moves() == 29; }));
    EXPECT_TRUE(awaitTurn());
}

TEST_F(BossTest, TheIntervalIsTheLongestOfTheModesAndAnUnknownModeIsRefused) {
    const struct {
        std::vector<unsigned> modes;
        const char* settings;
        int interval;
    } cases[] = {
        {{1, 4}, R"({"L": {"spawn": 2}, "9": {"spawn": 5}})", 5},
        {{3}, R"({"em": {"spawn": 1}, "emh": {"spawn": 4}})", 4},
        {{2}, R"({"L": {"spawn": 6}})", 0},
    };
    startBoss(R"({"T": 16, "B": 1})");
    for (const auto& one : cases) {
        // Settings are replaced on the running level without a restart, so the interval has to be
        // read from them at each call. Mode 2 does not use the "L" entry and gets 0.
        context().flags().currentLevel->setBlockerSettings(Json::parse(one.settings));
        EXPECT_EQ(BossActionObjectHelperMobile::getMaxSpawn(one.modes), one.interval) << one.settings;
    }
    EXPECT_THROW(BossActionObjectHelperMobile::getObject(5), Error);
}

} // namespace
} // namespace skyrowan
