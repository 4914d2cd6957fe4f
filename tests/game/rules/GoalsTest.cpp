/*
 * Checks the level goals by starting a small level with JSON settings, feeding them blow, landing,
 * creation and collection events, and reading the conditions back through static functions.
 * Counting and reporting are separate steps: a blow changes the count, while the change event may
 * wait for a landing. Drop items take a longer path, being offered as a record, accepted by a
 * goal, created as a chip and finally collected. The last two tests cover star thresholds and the
 * play log's text form.
 */
#include "game/field/PlayedField.h"

#include "game/board/ScoresManager.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/TaskImageHelper.h"
#include "game/session/GameLogData.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

class GoalsTest : public PlayedField {
protected:
    /// Swapping (2, 0) upwards makes a row of three of colour 1.
    void startWith(std::string_view settings) { start({"3 4 5 6", "2 3 1 2", "1 1 2 3"}, settings); }

    static void send(EventName name, const Value& data = {}) { context().bus().dispatch(name, data); }
    static void blowBlocker(std::string_view type) {
        send(GameEvents::BLOCKER_BLOWED_TASK, Value::map({{"type", type}}));
    }

    // Lists the conditions in the goals' own order, with a space after each, so expected strings
    // depend on that order and end in a space.
    static std::string conditions() {
        std::string text;
        for (const auto& condition : GameTasksMobile::getTasksConditions()) {
            text += fmt::format("{}:{} ", condition->conditionKey(), condition->count());
        }
        return text;
    }

    /// Offers a new chip to the goals as the refill does, and lets it onto the field if they took it.
    static Ref<GameChip> spawn(std::string_view cellCode = "3") {
        const auto spawnPoint = make<CreationCellMobile>(0, 9, cellCode);
        const BoardRecords::ChipShare placeholder = BoardRecords::newChip();
        placeholder->setType(ChipTypes::SIMPLE);
        spawnPoint->setLastChipCreated(placeholder);
        send(GameEvents::BALL_CREATED_1, Value::map({{"chip", placeholder->toValue()}, {"cell", spawnPoint}}));
        // A goal accepts the offer by changing the record's type in place, so a record that is
        // still SIMPLE was refused.
        if (placeholder->type == ChipTypes::SIMPLE) {
            return nullptr;
        }
        // The drop item that the refill makes of the record.
        const auto chip = make<GameChip>();
        chip->setType(placeholder->type);
        chip->setColorId(placeholder->colorId);
        // The goal leaves the item's number in the record's colour, which is why the tests can
        // tell by id() which item came in.
        chip->setId(placeholder->colorId);
        send(GameEvents::DROP_CHIP_CREATED, chip);
        return chip;
    }

    static void spendMove() {
        // The count is lowered before the event goes out, so that listeners already see the new
        // number of moves.
        Main::userModel()->setMoves(moves() - 1);
        send(GameEvents::BALL_SWAPPED, Value::map());
    }
};

TEST_F(GoalsTest, AColourCountsAtOnceAndIsReportedWhenItsCopyLands) {
    startWith(R"({"T": 65, "cM": {"b1": 5, "b6": 1}})");
    // Gives the flying copies a place to land; without a landing there would be no reports to
    // count.
    field->getTargetPosition = [](const std::string&, int, const Value&) { return Rectangle{0, 0, 40, 40}; };
    listenTo({GameEvents::TASK_CONDITION_CHANGED});
    swap({2, 0}, {2, 1});
    // The row of three takes b1 from 5 to 2 while the copies are still in the air, so no change
    // has been heard yet.
    ASSERT_TRUE(await("the count", [] { return conditions() == "b1:2 b6:1 "; }));
    EXPECT_THAT(heard, ElementsAre());
    wait(3);
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_FALSE(GameTasksMobile::isConditionComplete("b1"));
    // A key without a condition reads as complete.
    EXPECT_TRUE(GameTasksMobile::isConditionComplete("b2"));
}

TEST_F(GoalsTest, BlownJamCountsTowardsItsGoalAndShowsItsIcon) {
    startWith(R"({"T": 32, "lC": {"tmr": 2}})");
    EXPECT_EQ(TaskImageHelper::getConditionImageName(GameTasksMobile::getTasksConditions()[0]), "respawn");
    blowBlocker(ChipTypes::RESPAWN);
    EXPECT_EQ(conditions(), "tmr:1 ");
    blowBlocker(ChipTypes::RESPAWN);
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
}

TEST_F(GoalsTest, APlayOnDropsFinishedGoalsAndKeepsTheRestAsTheyStand) {
    startWith(R"({"T": 35, "g": 3, "lC": {"tc": 1, "tn2": 0}})");
    // Glass falls from 3 to 2, and the second wrapper leaves tc at 0. These counts stop at zero,
    // unlike a boss count that begins there.
    for (const auto type : {ChipTypes::GLASS_HARD, ChipTypes::NET_CLONE_1, ChipTypes::WRAPPER, ChipTypes::WRAPPER}) {
        blowBlocker(type);
    }
    EXPECT_EQ(conditions(), "tc:0 tn2:0 tgl:2 ");

    // With false the goals are set up again from the same level but not refilled: glass stays at 2
    // and does not return to 3.
    GameTasksMobile::setGameTask(context().flags().currentLevel, false);
    EXPECT_EQ(conditions(), "tgl:2 ");
    EXPECT_EQ(GameTasksMobile::gameLogData()->nP, 1);
    EXPECT_FALSE(GameTasksMobile::isAllTasksCompleted());
    blowBlocker(ChipTypes::GLASS);
    blowBlocker(ChipTypes::GLASS_MEDIUM);
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
}

TEST_F(GoalsTest, GlassIsMetAtItsLastLayerAndReportsEveryLayerAfterwards) {
    startWith(R"({"T": 2, "g": 5})");
    listenTo({GameEvents::TASK_CONDITION_CHANGED});
    // Every kind of glass takes one, whatever its layer, so four blows bring 5 down to 1. The
    // wrapper after them has no condition and changes nothing.
    for (const auto type : {ChipTypes::GLASS_HARD, ChipTypes::GLASS_MEDIUM, ChipTypes::GLASS, ChipTypes::GLASS}) {
        blowBlocker(type);
    }
    blowBlocker(ChipTypes::WRAPPER);
    EXPECT_EQ(conditions(), "tgl:1 ");
    EXPECT_THAT(heard, ElementsAre());
    blowBlocker(ChipTypes::GLASS);
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
    // The count stays at 0, but this blow is still reported: one event from the blow that met the
    // goal and one from this make two.
    blowBlocker(ChipTypes::GLASS);
    EXPECT_EQ(conditions(), "tgl:0 ");
    EXPECT_EQ(heard.size(), 2U);

    // Only the landing whose key has a condition is reported, so tc adds nothing and tgl makes the
    // third event.
    send(GameEvents::FLYING_BLOCKER_BLOWED, Value::map({{"type", "tc"}}));
    send(GameEvents::FLYING_BLOCKER_BLOWED, Value::map({{"type", "tgl"}}));
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(GoalsTest, AnyBlockerBlowRunsTheBlockerGoalsCompletionTest) {
    startWith(R"({"T": 32, "lC": {"tc": 2, "tl": 1}})");
    // The net matches no condition and the second licorice finds tl at 0 already. Both run the
    // completion test, which has to fail while tc is at 1.
    for (const auto type : {ChipTypes::WRAPPER, ChipTypes::LICORICE, ChipTypes::NET, ChipTypes::LICORICE}) {
        blowBlocker(type);
    }
    EXPECT_EQ(conditions(), "tc:1 tl:0 ");
    EXPECT_FALSE(GameTasksMobile::isAllTasksCompleted());
    blowBlocker(ChipTypes::WRAPPER);
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
}

TEST_F(GoalsTest, ABlockerGoalAlreadyAtZeroIsMetByTheFirstBlowOfAnything) {
    startWith(R"({"T": 32, "lC": {"tc": 0}})");
    EXPECT_FALSE(GameTasksMobile::isAllTasksCompleted());
    // Completion is tested on a blow, not at the start, so even a type that matches no condition
    // finishes a goal with nothing left to count.
    blowBlocker("noSuchChip");
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
}

TEST_F(GoalsTest, DropItemsEnterByIntervalMaximumAndNeed) {
    // Positions in the list are item ids, and the 0 at id 1 gives no condition, which leaves one
    // of item 0 and two of item 2.
    startWith(R"({"T": 4, "i": ["1", "0", "2"], "S": {"d{id}": {"spawn": 2, "max": 2}}})");
    // Refused because of the cell's code: the very next offer, from a cell coded "3", is taken.
    EXPECT_FALSE(spawn("1"));
    const auto first = spawn();
    EXPECT_EQ(first->id(), 0);
    spendMove();
    EXPECT_FALSE(spawn());
    spendMove();
    // Two moves have passed since the first item. Item 0 is needed once and is already on the
    // field, so item 2 is next.
    EXPECT_EQ(spawn()->id(), 2);
    spendMove();
    spendMove();
    // The interval has passed again, but two items are on the field, which is the maximum.
    // Collecting one makes room.
    EXPECT_FALSE(spawn());

    send(GameEvents::DROP_CHIP_COLLECTED, first);
    EXPECT_EQ(conditions(), "0:0 2:2 ");
    EXPECT_EQ(spawn()->id(), 2);
    // Names in this text count from 1, so id 0 is collectItem1. Item 2 still shows 2, as only
    // collecting lowers a count.
    EXPECT_EQ(GameTasksMobile::getRemainingTasks(), "collectItem1:0, collectItem3:2");
}

TEST_F(GoalsTest, PuzzlePiecesEnterInOrderUntilAllAreCollected) {
    startWith(R"({"T": 2048, "lE": {"tpd": [3, 1]}})");
    const auto first = spawn();
    // The next piece needs a move in between, even though one is still to come.
    EXPECT_FALSE(spawn());
    spendMove();
    const auto second = spawn();
    EXPECT_THAT((std::vector{first->id(), second->id()}), ElementsAre(3, 1));

    // Pieces may be collected in another order than they entered; the count is simply the number
    // still missing.
    send(GameEvents::DROP_CHIP_COLLECTED, second);
    EXPECT_EQ(conditions(), "tpd:1 ");
    EXPECT_EQ(TaskImageHelper::getConditionImageName(GameTasksMobile::getTasksConditions()[0]), "BallPuzzleDrop_2");
    send(GameEvents::DROP_CHIP_COLLECTED, first);
    EXPECT_TRUE(GameTasksMobile::isAllTasksCompleted());
}

TEST_F(GoalsTest, AScoreOnAThresholdHasNotEarnedItsStar) {
    startWith(R"({"s": [60, 2100, 2101]})");
    ScoresManager::addScores(ChipTypes::SIMPLE, true);
    ScoresManager::addScores(ChipTypes::GLASS_HARD, true);
    // Two stars need a total above 2100, not equal to it, so the two additions so far have passed
    // only 60.
    EXPECT_EQ(ScoresManager::getCurrentStarsCount(), 1);
    ScoresManager::addScores("anything", true);
    EXPECT_EQ(ScoresManager::getCurrentStarsCount(), 2);
}

TEST_F(GoalsTest, ThePlayLogSurvivesItsTextAndResets) {
    // The fraction of d is dropped, giving 12, the unknown key does no harm, and the total is 5 +
    // 3 = 8.
    const auto log = GameLogParser::logFromString(R"({"d": 12.9, "r": "m", "tL": {"i": 5, "d": 3}, "other": 1})");
    const auto copy = GameLogParser::logFromString(log->toString());
    EXPECT_EQ(fmt::format("{} {} {}", copy->d, copy->r, copy->tL()->getTotalTasks()), "12 m 8");
    log->reset();
    EXPECT_EQ(log->toString(), make<GameLogData>()->toString());
    // A reset log still writes all its keys, so a key added to or removed from the text changes
    // this number.
    EXPECT_EQ(Json::parse(log->toString()).size(), 20U);
}

} // namespace
} // namespace skyrowan
