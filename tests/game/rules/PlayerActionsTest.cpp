#include "game/field/PlayedField.h"
#include "game/field/chips/SpecialsField.h"

#include "game/field/match/GameActionEvent.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/session/GameLogData.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

class PlayerActionsTest : public PlayedField {
protected:
    /// Notes every action from now on, a move's end with its two counts.
    void listenToActions() {
        for (const EventName name :
             {GameActionEvent::LEVEL_START, GameActionEvent::LEVEL_WIN, GameActionEvent::LEVEL_LOSE,
              GameActionEvent::ALL_TASKS_COMPLETE, GameActionEvent::BOOSTER, GameActionEvent::CREATE_COMBO,
              GameActionEvent::BLOW, GameActionEvent::BLOW_COMBINATION, GameActionEvent::SWAP, GameActionEvent::MATCH,
              GameActionEvent::AUTOMATCH}) {
            _scope.listen(context().bus(), name, callback([this, name](const Value& data) {
                              std::string text(name.text().substr(GameActionEvent::EVENT_NAME_PREFIX.size()));
                              if (data.has("combinationsCount")) {
                                  text += fmt::format(" {}", data["combinationsCount"].toInt());
                              }
                              actions.push_back(text);
                          }));
        }
        _scope.listen(context().bus(), GameActionEvent::MOVE_END, callback([this](const Value& data) {
                          actions.push_back(fmt::format("MOVE_END {} {}", data["matchesCount"].toInt(),
                                                        data["automatchesCount"].toInt()));
                      }));
    }

    std::vector<std::string> actions;

private:
    Scope _scope;
};

class PlayedMove : public PlayerActionsTest {
protected:
    /// Swapping (2, 0) upwards makes a row of three of colour 1; (3, 0) upwards makes nothing.
    void SetUp() override {
        PlayerActionsTest::SetUp();
        start({"3 4 5 6", "2 3 1 2", "1 1 2 3"});
        listenToActions();
    }
};

TEST_F(PlayedMove, ASwapWithoutALineEndsAMoveWithoutSearches) {
    swap({3, 0}, {3, 1});
    ASSERT_TRUE(awaitTurn());
    EXPECT_THAT(actions, ElementsAre("SWAP", "MOVE_END 0 0"));
}

TEST_F(PlayedMove, AMatchingSwapIsToldInOrderAndItsEndCountsTheSearchesThatFoundLines) {
    swap({2, 0}, {2, 1});
    ASSERT_TRUE(await("the move's end", [this] { return !actions.empty() && actions.back().starts_with("MOVE_END"); }));
    ASSERT_GE(actions.size(), 4U);
    EXPECT_THAT(std::vector(actions.begin(), actions.begin() + 3), ElementsAre("SWAP", "MATCH 1", "BLOW_COMBINATION"));
    const auto cascades =
        std::ranges::count_if(actions, [](const std::string& action) { return action.starts_with("AUTOMATCH"); });
    EXPECT_EQ(actions.back(), fmt::format("MOVE_END 1 {}", cascades));
    EXPECT_EQ(std::ranges::count_if(actions, [](const std::string& action) { return action.starts_with("MOVE_END"); }),
              1);
}

TEST_F(PlayedMove, GoalsMetAreToldOnceAndTheEndAfterThemAsTheCallerDecides) {
    GameActionsController::allTasksComplete();
    GameActionsController::allTasksComplete();
    EXPECT_TRUE(GameActionsController::isAllTasksComplete());
    GameActionsController::endGame(true);
    EXPECT_THAT(actions, ElementsAre("MOVE_END 0 0", "ALL_TASKS_COMPLETE", "MOVE_END 0 0", "LEVEL_LOSE"));

    actions.clear();
    GameActionsController::initialize();
    EXPECT_FALSE(GameActionsController::isAllTasksComplete());
    GameActionsController::endGame(false);
    EXPECT_THAT(actions, ElementsAre("LEVEL_START", "MOVE_END 0 0", "LEVEL_WIN"));
}

TEST_F(PlayerActionsTest, ReportsWithoutTheirObjectsOrWithoutLinesAreNotTold) {
    listenToActions();
    GameActionsController::blowCombinations({});
    GameActionsController::boosterApply(nullptr);
    GameActionsController::matchCombination(0, true);
    GameActionsController::matchCombination(-1, false);
    GameActionsController::moveComplete();
    EXPECT_THAT(actions, ElementsAre("MOVE_END 0 0"));
}

/// A field with the game's own animations, which a special chip's blast waits for.
class PlayLogTest : public SpecialsField {};

TEST_F(PlayLogTest, CountsTheSpecialChipsThatGoThoseThatASwapsLineTakesAndThoseThatLinesOrABombMake) {
    const GameLogData& log = context().one<GameLogData>();
    // A striped chip of colour 1 above the gap of the bottom row's line.
    const Rows rows = {"3 4 5 6", "2 3 h1 2", "1 1 2 3"};

    start(rows);
    const int goneBefore = log.aUB;
    const int usedBefore = log.uB;
    ball(2, 1)->blow();
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(log.aUB - goneBefore, 1);
    EXPECT_EQ(log.uB - usedBefore, 0);
    leave();

    start(rows);
    const int goneBeforeSwap = log.aUB;
    const int usedBeforeSwap = log.uB;
    swap({2, 0}, {2, 1});
    ASSERT_TRUE(awaitTurn());
    // Taken by the swap's line, it counts as used and not as gone unused.
    EXPECT_EQ(log.aUB - goneBeforeSwap, 0);
    EXPECT_EQ(log.uB - usedBeforeSwap, 1);
    leave();

    // A swap that makes a row of four makes a striped chip, which counts as made by a swap.
    start({"3 4 5 6", "2 3 1 2", "1 1 2 1"});
    const int madeBefore = log.cB;
    std::vector<bool> toldMade;
    Scope scope;
    scope.listen(context().bus(), GameActionEvent::CREATE_COMBO,
                 callback([&](const Value& data) { toldMade.push_back(data["fromSwap"].toBool()); }));
    swap({2, 0}, {2, 1});
    ASSERT_TRUE(awaitTurn());
    EXPECT_TRUE(ChipTypes::isBallBlowLine(ball(2, 0)->type())) << ball(2, 0)->type();
    EXPECT_EQ(log.cB - madeBefore, 1);
    EXPECT_THAT(toldMade, ElementsAre(true));
    leave();

    // A colour bomb swapped with a striped chip of colour 1 makes stripes of the two other chips of that colour.
    start({"3 4 5 6", "2 3 h1 2", "1 1 m5 3"});
    const int otherwiseMadeBefore = log.aCB;
    swap({2, 0}, {2, 1});
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(log.aCB - otherwiseMadeBefore, 2);
}

} // namespace
} // namespace skyrowan
