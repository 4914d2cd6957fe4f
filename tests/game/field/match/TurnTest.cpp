/*
 * Plays whole turns on a built field and checks what is left of the board, of the move counter and
 * of the event order. A test builds a level from rows of cell codes with start, names the events
 * to log with listenTo, makes a swap and lets the clock run with awaitTurn or wait. The log
 * gathers in the shared list heard, so a test with several phases empties it between them. Rows
 * are written top first while cells count from the bottom, so (2, 0) is the third cell of the last
 * row. A test that plays several fields leaves one before it starts the next.
 */
#include "engine/core/Error.h"
#include "engine/time/Chance.h"
#include "game/board/Blasts.h"
#include "game/board/Swap.h"
#include "game/board/TurnState.h"
#include "game/field/PlayedField.h"
#include "game/field/match/turn/FieldShuffleHelperMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/player/AppUserModel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/QueueEvent.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the boards and checks that several tests share. ONE_MATCH has no refill, so its outcome
// can be foretold cell by cell, while FULL covers all 81 cells and leaves the colours to the
// build.
class Turn : public PlayedField {
protected:
    /// Swapping (2, 1) down makes three 1s; the columns on the right always keep a move.
    const Rows ONE_MATCH = {"2 3 1 H 5 6 5", "1 1 4 H 6 5 6"};
    const Rows FULL = Rows(9, "b0 b0 b0 b0 b0 b0 b0 b0 b0");

    /// Tries the hinted ball against its neighbours.
    void playHint() {
        // The count of moves tells whether a try worked: a swap without a match is taken back and
        // costs nothing, so the ball stands on its old cell again for the next neighbour. Once a
        // move is paid for, the remaining directions are skipped.
        const int before = moves();
        ASSERT_TRUE(field->checkPossibleMoves());
        const GridPoint from = field->hintingBalls().front()->position();
        for (const GridPoint to : {from.left(), from.right(), from.above(), from.below()}) {
            if (moves() == before && field->balls[to]) {
                swap(from, to);
                awaitTurn();
            }
        }
    }

    // Compares the three places that must agree on a ball: the grid's cell, the ball's own
    // position and its view on the screen. Call it only at rest, since a ball still sliding or
    // being removed fails it.
    void expectBallsOnTheirCells() const {
        int count = 0;
        for (const GridPoint point : field->balls.points()) {
            if (const auto standing = field->balls[point]) {
                ++count;
                EXPECT_EQ(standing->position(), point);
                const Point place{standing->x(), standing->y()};
                EXPECT_LT(place.distanceTo(FieldMobile::config()->cornerOf(point)), 0.01);
                EXPECT_TRUE(standing->touchable() && !standing->removed());
            }
        }
        // A view left behind by a removed ball, or a ball in the grid without a view in this
        // layer, shows up here as a difference in number.
        EXPECT_EQ(field->layerBalls->numChildren(), count);
        EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
    }
};

TEST_F(Turn, ASwapWithoutAMatchReturnsAndCostsNothing) {
    start(ONE_MATCH);
    listenTo({GameEvents::NEW_TURN_READY, GameEvents::MOVE_END});
    swap({0, 1}, {1, 1});
    // The grid has changed within the call, before any time passes: the 3 from (1, 1) already
    // stands above the 1 in the first column, read from the bottom as "13". After the taking back
    // it reads "12" again.
    EXPECT_EQ(colorsOfColumn(0, 2), "13");
    awaitTurn();
    EXPECT_EQ(colorsOfColumn(0, 2), "12");
    EXPECT_EQ(moves(), 30);
    EXPECT_THAT(heard, IsEmpty());
    expectBallsOnTheirCells();
}

// The turn tells a swap's start, the two chips that it holds the turn for, and its taking back, and the field's view
// sounds them; it plays no sound itself.
TEST_F(Turn, ASwapTellsItsStartItsChipsAndItsTakingBack) {
    start(ONE_MATCH);
    listenTo({Swap::STARTED, Swap::MADE, Swap::TAKEN_BACK, GameEvents::BALL_SWAPPED_2});
    std::vector<Chip> chips;
    Scope scope;
    // The log keeps only names, so a second listener is needed to catch the two chips that the
    // event carries.
    scope.listen(context().bus(), Swap::MADE, callback([&](const Value& data) {
                     chips = {Chip::fromValue(data["ball1"]), Chip::fromValue(data["ball2"])};
                 }));
    const Chip touched = ball(0, 1)->record();
    const Chip beside = ball(1, 1)->record();
    swap({0, 1}, {1, 1});
    EXPECT_THAT(heard, ElementsAre("STARTED", "MADE"));
    // Told as copies of their records, each on the cell that the swap takes it to.
    ASSERT_EQ(chips.size(), 2U);
    EXPECT_EQ(chips[0].position, beside.position);
    EXPECT_EQ(chips[1].position, touched.position);
    EXPECT_EQ(chips[0].colorId, touched.colorId);
    EXPECT_EQ(chips[1].colorId, beside.colorId);
    awaitTurn();
    // Taken back as the second ball's slide ends, before that ball's listeners after the turn's hear of it.
    EXPECT_THAT(heard, ElementsAre("STARTED", "MADE", "TAKEN_BACK", "BALL_SWAPPED_2"));
    heard.clear();
    // This swap makes three 1s in the bottom row, so the same events come but for TAKEN_BACK.
    swap({2, 1}, {2, 0});
    awaitTurn();
    EXPECT_THAT(heard, ElementsAre("STARTED", "MADE", "BALL_SWAPPED_2"));
}

// Here no blast has an animation, so each shows nothing and ends with its view at once. Were that end to let the field
// settle within the call that fires the chip, before the firing spends it, the queue would fire the same chip again,
// for ever.
TEST_F(Turn, AStripedChipWhoseBlastShowsNothingFiresOnceAndTheFieldSettles) {
    start({"2 3 1 H 5 6 5", "1 h2 4 H 6 5 6"});
    int fired = 0;
    Scope scope;
    // The firing is told with a copy of the chip's record, as it stood when it fired.
    std::optional<Chip> told;
    scope.listen(context().bus(), Blasts::FIRED, callback([&](const Value& data) {
                     ++fired;
                     told = Chip::fromValue(data);
                 }));
    const Ref<BallMobile> striped = ball(1, 0);
    // Fired directly rather than by a match, so no swap or move plays a part in what follows.
    striped->blow();
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(fired, 1);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->type, ChipTypes::COMB_4X_HORIZONTAL);
    EXPECT_EQ(told->position, (GridPoint{1, 0}));
    // The copy still says not destroyed although the chip itself is by now, which shows that the
    // event is told before the chip is spent.
    EXPECT_FALSE(told->destroyed);
    EXPECT_TRUE(striped->destroyed());
}

TEST_F(Turn, AMatchCostsOneMoveAndSettlesOnceMoreAfterTheQueue) {
    start(ONE_MATCH);
    listenTo({GameEvents::SWAP_BALL_SUCCESS, GameEvents::START_FALLING, GameEvents::ALL_BALLS_FELLDOWN_3,
              GameEvents::MOVE_END_2, GameEvents::MOVE_END, GameEvents::NEW_TURN_READY});
    swap({2, 1}, {2, 0});
    awaitTurn();
    EXPECT_EQ(moves(), 29);
    // The three 1s of the bottom row go. The 2 falls from (0, 1) to (0, 0), and the 4 that the
    // swap lifted to (2, 1) falls back to (2, 0). Nothing refills the columns, so they read "2."
    // and "4.".
    EXPECT_EQ(colorsOfColumn(0, 2) + colorsOfColumn(2, 2), "2.4.");
    // The falling and settling is told twice for the one move, first for the match and again after
    // the queue. Only then is the new turn announced, and only once.
    EXPECT_THAT(heard,
                ElementsAre("SWAP_BALL_SUCCESS", "START_FALLING", "ALL_BALLS_FELLDOWN_3", "MOVE_END_2", "MOVE_END",
                            "START_FALLING", "ALL_BALLS_FELLDOWN_3", "MOVE_END_2", "MOVE_END", "NEW_TURN_READY"));
}

// A swap goes on when its time is up, not when the balls' views end their slides.
TEST_F(Turn, ASwapGoesOnInItsTimeWhateverTheBallsViewsDo) {
    start(ONE_MATCH);
    swap({2, 1}, {2, 0});
    // This must come after the swap, which is what starts the slides. With both views' tweens
    // gone, only the turn's own timing can carry the move on.
    field->animationClock().removeTweens(ball(2, 1));
    field->animationClock().removeTweens(ball(2, 0));
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(moves(), 29);
    EXPECT_EQ(colorsOfColumn(0, 2) + colorsOfColumn(2, 2), "2.4.");
}

// Both chips' ends come once the swap's time is up on the field's clock: the first's, then the second's, which hands
// the move on before it tells its own end.
TEST_F(Turn, ASwapEndsForBothChipsInItsTimeAndTheSecondHandsTheMoveOn) {
    start(ONE_MATCH);
    const Ref<BallMobile> first = ball(2, 1);
    const Ref<BallMobile> second = ball(2, 0);
    const Clock& clock = field->animationClock();
    // A negative start stands for a swap that was never told, since the clock's elapsed time is
    // not below zero; the check after the swap relies on it.
    double startedAt = -1;
    std::vector<std::string> ends;
    std::vector<double> endedAfter;
    Scope scope;
    scope.listen(context().bus(), Swap::STARTED, callback([&] { startedAt = clock.elapsedTime(); }));
    for (const EventName name : {GameEvents::BALL_SWAPPED_2, GameEvents::BALL_SWAPPED_1, GameEvents::BALL_SWAPPED}) {
        // The name is captured by value because the loop's variable is gone by the time the event
        // comes, while the other captures live as long as the test.
        scope.listen(context().bus(), name, callback([&, name](const Value& data) {
                         const auto* chip = data["ball"].toObject<BallMobile>();
                         ends.push_back(fmt::format("{} {}", name.text(), chip == first ? "first" : "second"));
                         endedAfter.push_back(clock.elapsedTime() - startedAt);
                     }));
    }
    swap({2, 1}, {2, 0});
    ASSERT_GE(startedAt, 0);
    EXPECT_TRUE(first->isSwapped() && second->isSwapped());
    // Waiting stops at the first end heard, yet all five are expected right after it. Ends spread
    // over several steps of the clock would leave the list too short.
    ASSERT_TRUE(waitUntil([&] { return !ends.empty(); }));
    EXPECT_THAT(ends, ElementsAre("GameEvents::BALL_SWAPPED_1 first", "GameEvents::BALL_SWAPPED first",
                                  "GameEvents::BALL_SWAPPED_2 second", "GameEvents::BALL_SWAPPED_1 second",
                                  "GameEvents::BALL_SWAPPED second"));
    // All in the one step of the clock that reaches the swap's time.
    for (const double after : endedAfter) {
        // The tiny allowance takes up rounding in the summed time. The upper bound lets the end
        // come late by less than one step of a sixtieth of a second.
        EXPECT_GE(after, Swap::SECONDS - 1e-9);
        EXPECT_LT(after, Swap::SECONDS + 1.0 / 60);
    }
    EXPECT_FALSE(first->isSwapped() || second->isSwapped());
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(moves(), 29);
}

TEST_F(Turn, AForbiddenSwapIsTakenBackEvenIfItWouldMatch) {
    start(ONE_MATCH);
    // The 1 at (2, 1) would complete the bottom row, so only this ban can be the reason for the
    // taking back. The third column then reads "41" from the bottom, as it was built, and no move
    // is spent.
    ball(2, 1)->setAllowedSwitches({"none"});
    swap({2, 1}, {2, 0});
    awaitTurn();
    EXPECT_EQ(colorsOfColumn(2, 2), "41");
    EXPECT_EQ(moves(), 30);
}

TEST_F(Turn, ACascadeCostsNoFurtherMove) {
    start({"2 H H", "1 H H", "1 H H", "3 1 H H 5 6 5", "2 4 H H 6 5 6", "2 3 H"});
    // The 1 from (1, 2) joins the two 1s above (0, 2). When they go, the 2 on top falls three
    // cells onto the two 2s at the bottom and makes the second match. Of 15 balls 6 go, which
    // leaves 9.
    swap({1, 2}, {0, 2});
    awaitTurn();
    EXPECT_THAT(FieldMobile::getAllFreeBall(), testing::SizeIs(9)) << "three 1s, and then three 2s";
    EXPECT_EQ(moves(), 29);
}

TEST_F(Turn, AStepThatActsHoldsTheQueueUntilTheFieldHasSettled) {
    start(ONE_MATCH);
    auto& bus = context().bus();
    // With every other listener of this step removed, nobody but the test can report it complete.
    // It has to come before listenTo, or the test's own listener would be removed as well.
    bus.removeEventListeners(QueueEvent::BOSS_ACTION);
    listenTo({QueueEvent::BOSS_ACTION, QueueEvent::BOSS_SPLASH_ANIM, GameEvents::MOVE_END});
    swap({2, 1}, {2, 0});
    // However long the wait, the turn stays busy, because the step ends by being reported and not
    // by time.
    wait(5);
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("MOVE_END", "queueEventbossStart"));

    // The report does not bring the next step at once: the field settles first, told by a second
    // MOVE_END, and only afterwards does the queue go on to the splash.
    bus.dispatch(QueueEvent::ACTION_COMPLETE);
    wait(0.4);
    EXPECT_THAT(heard, ElementsAre("MOVE_END"));
    awaitTurn();
    EXPECT_THAT(heard, testing::Contains("queueEventBossSplashAnim").Times(1));
}

// A row of four makes the vertical chip and a column of four the horizontal one. A corner of two
// lines makes the wrapped chip, a T the diagonal one and a row of five the bomb. In the third
// case, for example, the 1 moved to (1, 0) ends both a row and a column of three.
TEST_F(Turn, EachShapeMakesItsSpecialChipOnTheRightCell) {
    const struct {
        Rows rows;
        GridPoint from;
        GridPoint to;
        std::string_view type;
    } cases[] = {
        {{"2 3 1 2", "1 1 4 1"}, {2, 1}, {2, 0}, ChipTypes::COMB_4X_VERTICAL},
        {{"1 2", "1 3", "4 1", "1 2"}, {1, 1}, {0, 1}, ChipTypes::COMB_4X_HORIZONTAL},
        {{"2 1 3 2", "3 1 2 3", "1 4 1 1"}, {0, 0}, {1, 0}, ChipTypes::WRAPPED},
        {{"2 1 3", "3 1 2", "1 4 1", "2 1 3"}, {1, 0}, {1, 1}, ChipTypes::DIAGONAL},
        {{"2 3 1 2 3", "1 1 4 1 1"}, {2, 1}, {2, 0}, ChipTypes::BOMB},
    };
    for (const auto& [rows, from, to, type] : cases) {
        start(rows);
        swap(from, to);
        // The cell is read as soon as the move is counted, before falling balls can shift the new
        // chip away from the cell swapped to. The later look over all balls then proves that
        // exactly one special chip was made.
        await("the match", [] { return moves() == 29; });
        EXPECT_EQ(field->balls[to]->type(), type);
        wait(1);
        EXPECT_THAT(FieldMobile::getAllFreeBall(),
                    testing::Contains(
                        testing::ResultOf([](const auto& left) { return left->type() != ChipTypes::SIMPLE; }, true))
                        .Times(1));
        leave();
    }
}

TEST_F(Turn, AColumnRefillsThroughItsTopHoles) {
    start({"I", "I", "5", "2", "5", "H", "H", "H", "H"}, R"({"c": "100000000"})");
    // The three balls stand on the fifth to seventh cells from the bottom, with blocked cells
    // below and the two top holes above, hence four dots before "525" and two after.
    EXPECT_EQ(colorsOfColumn(0, 9), "....525..");
    EXPECT_TRUE(field->teleports.contains("t09") && field->teleports.contains("T09"));
    EXPECT_EQ(field->visibleHeight(), 3 * CELL + 4);

    const auto top = ball(0, 6);
    field->deleteBall({0, 4});
    awaitTurn();
    // The same ball has fallen one cell, from (0, 6) to (0, 5), and was not made anew; the cell it
    // left has been filled from above.
    EXPECT_EQ(ball(0, 5), top);
    EXPECT_TRUE(ball(0, 6));
    expectBallsOnTheirCells();
}

TEST_F(Turn, BallsCrossGapsAndTeleportsAndSlideOnlyUnderWhatIsNotFed) {
    start({"1 H 2 H 3 H 4 H 6", "I H e,Z H e H H H e", "e H H H e e H e,z e"});
    // The 1 falls through the gap to the bottom, and the 2 enters the teleport below it and comes
    // out at (7, 0). The 3 falls straight down and leaves (5, 0) empty beside it. The 4 has a
    // blocked cell beneath and stays.
    EXPECT_EQ(colorsOfColumn(0, 3), "1..");
    EXPECT_EQ(colorsOfColumn(7, 1), "2");
    EXPECT_EQ(colorsOfColumn(4, 3) + colorsOfColumn(5, 1), "3...");
    EXPECT_EQ(colorsOfColumn(6, 3), "..4");
    leave();

    start({"2 H 4", "1 e 3"});
    EXPECT_EQ(colorsOfColumn(1, 1) + colorsOfColumn(2, 2), "234") << "the left one wins the cell";
}

TEST_F(Turn, BallsThatATeleportWouldTakeRoundForEverComeToRest) {
    // The entrance at the bottom of the second column lifts its ball to the exit at the top of the first, from which
    // it falls and slides back onto the entrance: two balls on a ring of three cells went round and round, and the
    // field never came to rest, neither after it was built nor after a move elsewhere.
    const auto ringBalls = [this] {
        // A cell without a ball gives null, so one null among the three cells means that both
        // balls are still there, wherever on the ring they stopped.
        return std::vector<BallMobile*>{ball(0, 2).get(), ball(0, 1).get(), ball(1, 0).get()};
    };
    start({"e,z H H 5 6 5", "3 H H 2 3 1", "H 4,Z H 1 1 4"});
    ASSERT_EQ(TurnState::ofLevel().state(), GameStates::READY_FOR_TURN);
    EXPECT_EQ(std::ranges::count(ringBalls(), nullptr), 1);
    expectBallsOnTheirCells();

    // The move is made in the right-hand columns, where it sets three 1s in the bottom row, so the
    // ring is disturbed only by the field's settling again.
    swap({5, 1}, {5, 0});
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(moves(), 29);
    EXPECT_EQ(std::ranges::count(ringBalls(), nullptr), 1);
    expectBallsOnTheirCells();
}

TEST_F(Turn, TheFinderNamesTheFirstMoveAndNoneThatADragWouldRefuse) {
    start(ONE_MATCH);
    ASSERT_TRUE(field->checkPossibleMoves());
    // The ball to be moved comes first and then the two that it joins. playHint depends on this
    // order, as it drags the front one.
    EXPECT_THAT(field->hintingBalls(), ElementsAre(ball(2, 1), ball(0, 0), ball(1, 0)));
    leave();

    for (const auto& [neighbour, hasMove] :
         {std::pair{"2", true}, {"2,9", false}, {"2,9c1", false}, {"2,9c2", false}}) {
        // The field has only two cells, too few for a line, so the one possible move is to swap
        // this very pair.
        start({std::string("m5 ") + neighbour});
        EXPECT_EQ(field->checkPossibleMoves(), hasMove) << neighbour;
        leave();
    }
}

TEST_F(Turn, AFieldWithoutAMoveIsReshuffledAndRecoloredIfNeedBe) {
    // The first field has three 1s and needs only a new order. In the second no colour occurs
    // twice, so no order can give a move and some balls must change colour until there are three
    // 1s.
    for (const Rows& rows : {Rows{"1 2 3 4", "3 4 1 2", "1 2 3 4"}, Rows{"1 2 3", "4 5 6", "k k k"}}) {
        start(rows);
        ASSERT_FALSE(field->checkPossibleMoves());
        listenTo({GameEvents::FIELD_SHUFFLED});
        // The list may still hold the previous field's event, and the wait below ends as soon as
        // the list is not empty.
        heard.clear();
        wait(1.2);
        EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
        await("the reshuffle's end", [&] { return !heard.empty(); });
        std::map<int, int> counts;
        for (const auto& free : FieldMobile::getAllFreeBall()) {
            ++counts[free->colorId()];
        }
        EXPECT_EQ(counts[1], 3);
        awaitTurn();
        wait(0.1);
        expectBallsOnTheirCells();
        EXPECT_EQ(moves(), 30);
        leave();
    }
}

TEST_F(Turn, AReshuffleThatCannotHelpSaysSoAndChangesNothing) {
    // No room for a line; too few balls; and a bomb, but never beside anything.
    for (const Rows& rows : {Rows{"1 H 1 H 1 H 2"}, Rows{"1 2 k k"}, Rows{"m5 H 1 H 2 H 1 H 1"}}) {
        start(rows);
        // The list holds the balls themselves, so the comparison below fails if a ball is replaced
        // or if two have changed places.
        const auto before = FieldMobile::getAllFreeBall();
        EXPECT_FALSE(field->shuffleHelper()->shuffle());
        EXPECT_EQ(FieldMobile::getAllFreeBall(), before);
        expectBallsOnTheirCells();
        leave();
    }
}

TEST_F(Turn, ACopyFliesToItsCounterAndEndsWithTheField) {
    start(ONE_MATCH);
    listenTo({GameEvents::FLYING_BLOWED});
    const auto launch = [&] {
        const auto copy = field->getChipFlyingObject(ball(0, 0));
        field->startFly(copy, "b1");
        return copy;
    };
    // Nothing gives a target yet, so the flight is over within the call.
    launch();
    EXPECT_EQ(heard.size(), 1u) << "without a counter it arrives at once";

    const Rectangle counter{300, 400, 50, 50};
    field->getTargetPosition = [&](const std::string&, int, const Value&) { return counter; };
    const auto copy = launch();
    wait(1.45);
    // Just before its end the copy is still counted as flying but is within 3 units of the
    // counter's centre. A tenth of a second later it has arrived and has left its parent.
    EXPECT_EQ(field->flyChipsCount(), 1);
    EXPECT_LT(copy->getBounds(nullptr).center().distanceTo(counter.center()), 3);
    wait(0.1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(copy->parent());

    launch();
    // The third copy is cut off in mid-flight. Its arrival must not be told once the field is
    // gone, so the log stays at two.
    leave();
    wait(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Turn, LeavingInMidCascadeLeavesNothingBehind) {
    std::map<std::string, std::size_t> alive;
    // The first and longest round sets the count of live objects that the others must match, so
    // whatever outlives a field once is already in it. The shorter times cut the turn off at
    // different stages.
    for (const double seconds : {2.5, 0.1, 0.35, 0.55, 0.9, 1.6}) {
        start({"3 4 2 H H H H", "2 3 1 H 5 6 5", "1 1 4 H 6 5 6"});
        EXPECT_EQ(moves(), 30);
        swap({2, 1}, {2, 0});
        wait(seconds);
        context().level().bombBlowing = true;
        leave();
        EXPECT_FALSE(context().level().bombBlowing);
        listenTo({GameEvents::STATE_CHANGE});
        heard.clear();
        // Long enough for a delayed call of the field that was left to show itself as a change of
        // state.
        wait(8);
        EXPECT_THAT(heard, IsEmpty());
        if (alive.empty()) {
            alive = Counted::liveCountByClass();
        }
        EXPECT_EQ(Counted::liveCountByClass(), alive) << seconds;
    }
}

TEST_F(Turn, AFieldLeftBeforeItsFirstTurnBringsNoStartBoosterToTheNext) {
    Main::userModel()->chargeBooster(5, 3, "test");
    BoosterMobile::updateUser();
    LevelStartMobile::setSelectedBoosters({5});
    // This field is built and left without ever having a turn, so its start booster is still
    // pending when it goes.
    build(levelOf(FULL, R"({"bC": 5})"));
    leave();
    start(FULL, R"({"bC": 5})");
    wait(2);
    const auto wrapped = std::ranges::count_if(FieldMobile::getAllFreeBall(),
                                               [](const auto& chip) { return chip->type() != ChipTypes::SIMPLE; });
    // One special chip comes from the second field's own start; a second one would have been
    // carried over from the first.
    EXPECT_EQ(wrapped, 1);
    // The selection outlives a field, as the second start above shows, so it would reach the next
    // test too.
    LevelStartMobile::clearSelectedBoosters();
}

TEST_F(Turn, ALevelThatCannotBeBuiltIsRefused) {
    // The level has a teleport's entrance and no exit to go with it.
    EXPECT_THROW(build(levelOf({"Z"})), Error);
    leave();
}

TEST_F(Turn, AFullFieldStaysWholeOverManyMoves) {
    start(FULL, R"({"c": "111111111", "bC": 5})");
    for (int turn = 0; turn < 12; ++turn) {
        // A field without a move reshuffles itself in between, so an open turn alone is not enough
        // to wait for.
        await("a move", [&] { return !TurnState::ofLevel().inputBlocked() && field->checkPossibleMoves(); });
        playHint();
        EXPECT_EQ(field->layerBalls->numChildren(), 81);
        expectBallsOnTheirCells();
    }
    // playHint does not itself insist that one of its tries matched, so this makes sure that at
    // least one move was really played.
    EXPECT_LT(moves(), 30);
}

TEST_F(Turn, RandomMapsOfHolesAndTeleportsAlwaysComeToRest) {
    const auto pick = [](int count) { return toInt32(Chance::random() * count); };
    // Repetition sets the odds: ten of the sixteen entries are ordinary balls, so about five cells
    // in eight get one.
    const char* CELLS[] = {"b0", "b0", "b0", "b0", "b0", "b0", "b0", "b0", "b0", "b0", "e", "e", "I", "I", "H", "S"};
    // Only a field that was really played counts, so a map refused for a build problem is drawn
    // again.
    for (int played = 0; played < 6;) {
        Rows rows(9);
        for (std::string& row : rows) {
            for (int x = 0; x < 8; ++x) {
                row += fmt::format("{} ", CELLS[pick(std::size(CELLS))]);
            }
        }
        // Each of these two rows gets a ninth cell. The exit comes first in one of the four top
        // rows and the entrance last in one of the four bottom rows, so a ball is always lifted
        // and rings can arise.
        rows[pick(4)].insert(0, "b0,z ");
        rows[5 + pick(4)] += "b0,Z";
        const Value level = levelOf(rows, R"({"c": "110111011", "bC": 4})");
        if (make<LevelInfo>(level)->findBuildProblem()) {
            continue;
        }
        // The map is random, so a failure has to print it to be repeatable.
        SCOPED_TRACE(level["M"].toString());
        build(level);
        for (int turn = 0; turn < 2 && awaitTurn() && field->checkPossibleMoves(); ++turn) {
            playHint();
            expectBallsOnTheirCells();
        }
        leave();
        ++played;
    }
}

} // namespace
} // namespace skyrowan
