/*
 * Hits blockers that need several blows, a certain colour or a certain moment before they go, and
 * checks what a blow costs, scores and reports. startBeside() puts one symbol next to a ready
 * match, matchBelow() plays that match, and further blow() calls stand for later hits; nets and
 * moulds lay out their own field with start(). A blocker is held in a Ref where it is asked, or
 * hit again, after its cell is empty. listenTo() has to come before the hits it should record, and
 * a test that plays several fields calls leave() between them.
 */
#include "engine/display/FrameClip.h"
#include "game/board/Nets.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerCreamMobile.h"
#include "game/field/blockers/BlockerField.h"
#include "game/field/blockers/BlockerLockedPet.h"
#include "game/field/blockers/BlockerNetMobile.h"
#include "game/field/blockers/BlockerNetMovable.h"
#include "game/field/blockers/BlockerWrapperMobile.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// The bottom row holds "1 1 4" with a 1 above the 4, so that swapping (2, 1) with (2, 0) matches three 1s.
class LayeredBlockers : public BlockerField {
protected:
    /// The blocker stands on (0, 1), above the first ball of the match.
    void startBeside(const std::string& symbol, std::string_view settings = "{}") {
        // Only the left cell of the middle row varies: "M" gives "5 6 5 H H", "M 3 1 H H" and "1 1
        // 4 H H".
        start({"5 6 5 H H", symbol + " 3 1 H H", "1 1 4 H H"}, settings);
    }
};

TEST_F(LayeredBlockers, AWrapperLosesAChargeToEachMatchBesideItAndCountsEachForItsGoal) {
    startBeside("M");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK, GameEvents::BLOCKER_DESTROYED});
    const int scoreBefore = ScoresManager::current();
    matchBelow();
    const auto wrapper = Ref(kindAt<BlockerWrapperMobile>(0, 1));
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->charges(), 2);
    // The frame is the number of charges less one: two charges show frame 1, and the last charge
    // shows frame 0.
    EXPECT_EQ(wrapper->animation()->currentFrame(), 1);

    wrapper->blow();
    EXPECT_EQ(wrapper->animation()->currentFrame(), 0);
    // Read just before the last hit, so the 20 points below belong to that hit alone, and the same
    // difference at the end shows that the late hit added nothing.
    const int scoreBeforeLast = ScoresManager::current();
    wrapper->blow();
    EXPECT_EQ(ScoresManager::current() - scoreBeforeLast, 20);
    EXPECT_FALSE(blockerAt(0, 1));
    // A late hit on the destroyed wrapper neither scores nor counts.
    wrapper->blow();
    EXPECT_THAT(heard,
                ElementsAre("BLOCKER_BLOWED_TASK", "BLOCKER_BLOWED_TASK", "BLOCKER_BLOWED_TASK", "BLOCKER_DESTROYED"));
    EXPECT_GT(scoreBeforeLast, scoreBefore);
    EXPECT_EQ(ScoresManager::current() - scoreBeforeLast, 20);
}

TEST_F(LayeredBlockers, AWrapperTakesAsManyHitsAsItsSymbolSays) {
    for (const auto& [symbol, hits] : {std::pair{"K", 1}, {"N", 4}, {"O", 5}}) {
        startBeside(symbol);
        const auto wrapper = Ref(kindAt<BlockerWrapperMobile>(0, 1));
        // Stops one hit short: N gets three of its four here and must still stand, while K gets
        // none before the blow that removes it.
        for (int hit = 1; hit < hits; ++hit) {
            wrapper->blow();
        }
        EXPECT_EQ(blockerAt(0, 1), wrapper) << symbol;
        wrapper->blow();
        EXPECT_FALSE(blockerAt(0, 1)) << symbol;
        leave();
    }
}

TEST_F(LayeredBlockers, ALateHitOnAWrapperThatIsGoneCountsNothing) {
    startBeside("K", R"({"lC": {"tc": 3}, "T": 32})");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK});
    const auto wrapper = Ref(kindAt<BlockerWrapperMobile>(0, 1));
    wrapper->blow();
    // The wrapper must be gone by now, or the next blow() would be an ordinary hit and show
    // nothing about late ones.
    ASSERT_FALSE(blockerAt(0, 1));
    const int score = ScoresManager::current();
    wrapper->blow();
    EXPECT_EQ(ScoresManager::current(), score);
    EXPECT_EQ(std::ranges::count(heard, "BLOCKER_BLOWED_TASK"), 1);
}

TEST_F(LayeredBlockers, AGoldBarCountsOnlyItsLastCharge) {
    startBeside("gt2");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK, GameEvents::BLOCKER_BLOWED});
    const auto bar = Ref(kindAt<BlockerGoldBar>(0, 1));
    ASSERT_TRUE(bar);
    bar->blow();
    EXPECT_THAT(heard, ElementsAre("BLOCKER_BLOWED"));
    bar->blow();
    // The hit that uses up the bar reports to the goal first and sends the plain event after it;
    // the hit before it sent only the plain one.
    EXPECT_THAT(heard, ElementsAre("BLOCKER_BLOWED", "BLOCKER_BLOWED_TASK", "BLOCKER_BLOWED"));
    EXPECT_FALSE(blockerAt(0, 1));
}

TEST_F(LayeredBlockers, ANetKeepsItsBallWhenTheBallIsMatched) {
    // The net lies over the ball at (0, 0), the left one of the three 1s that matchBelow() brings
    // together.
    start({"5 6 5 H H", "2 3 1 H H", "1,9 1 4 H H"});
    const auto held = ball(0, 0);
    matchBelow();
    EXPECT_FALSE(blockerAt(0, 0));
    // The match is spent on the net, so this is the very same ball and not a new one of its
    // colour.
    EXPECT_EQ(ball(0, 0), held);
    EXPECT_EQ(Nets::standing(), 0);
}

TEST_F(LayeredBlockers, ANetGoesItsWaitAfterItsHitOnTheBoardsTimeline) {
    start({"5 6 5 H H", "2 3 1 H H", "1,9 1 4 H H"});
    const auto net = Ref(kindAt<BlockerNetMobile>(0, 0));
    ASSERT_TRUE(net);
    const double hitAt = field->timeline().now();
    net->blow();
    // A second hit during the fade must not take the net away early.
    net->blow();
    EXPECT_EQ(blockerAt(0, 0), net) << "it stands while its picture fades";
    ASSERT_TRUE(waitUntil([&] { return !blockerAt(0, 0); }));
    const double waited = field->timeline().now() - hitAt;
    // The 1e-9 allows for rounding. The upper bound leaves one and a half frames of 1/60 second,
    // because the end is noticed only when a frame has passed.
    EXPECT_GE(waited, Nets::BLOW_SECONDS - 1e-9);
    EXPECT_LT(waited, Nets::BLOW_SECONDS + 1.5 / 60);
    EXPECT_TRUE(net->destroyed());
    EXPECT_EQ(Nets::standing(), 0);
}

TEST_F(LayeredBlockers, AMovableNetFallsWithItsBallAndLosesOneChargeEachSettle) {
    start({"5 6 5 H H", "2,bnm2 3 1 H H", "1 1 4 H H"});
    const auto net = Ref(kindAt<BlockerNetMovable>(0, 1));
    const auto held = ball(0, 1);
    ASSERT_TRUE(net);
    // The match removes the ball below, so the held ball and its net drop together from (0, 1) to
    // (0, 0), and the net still has two charges there.
    matchBelow();
    ASSERT_EQ(net->charges(), 2);
    EXPECT_EQ(held->position(), (GridPoint{0, 0}));
    EXPECT_EQ(blockerAt(0, 0), net);
    EXPECT_FALSE(blockerAt(0, 1));
    // As in a cascade, where the field cannot settle between the hits.
    TurnState::ofLevel().setActiveBallsCount(1);
    net->blow();
    net->blow();
    EXPECT_EQ(net->charges(), 1) << "a second hit before the field settles is lost";
    // Puts the count back to what is true on this field, where no ball is moving.
    TurnState::ofLevel().setActiveBallsCount(0);
}

TEST_F(LayeredBlockers, ACreamGoesOnlyForItsOwnColourOrADirectHit) {
    startBeside("C2");
    matchBelow();
    ASSERT_TRUE(kindAt<BlockerCreamMobile>(0, 1)) << "the matched balls were 1s";
    leave();

    startBeside("C1");
    matchBelow();
    EXPECT_FALSE(blockerAt(0, 1));
    leave();

    startBeside("C6");
    // No match is played here, so the direct blow() alone must remove the cream, whatever its
    // colour.
    kindAt<BlockerCreamMobile>(0, 1)->blow();
    awaitTurn();
    EXPECT_FALSE(blockerAt(0, 1));
    EXPECT_EQ(field->flyChipsCount(), 0);
}

TEST_F(LayeredBlockers, AMouldTakesInABallOfItsColourAndBecomesAStripedChip) {
    // The listener goes in before start(), because the mould already takes in the 3 above it while
    // the field starts.
    listenTo({GameEvents::BLOCKER_BLOWED_TASK});
    start({"5 6 5 H H", "3 3 1 H H", "F3 1 4 H H"});
    EXPECT_FALSE(blockerAt(0, 0));
    EXPECT_TRUE(ChipTypes::isBallBlowLine(ball(0, 0)->type()));
    EXPECT_EQ(ball(0, 0)->colorId(), 3);
    EXPECT_THAT(heard, ElementsAre("BLOCKER_BLOWED_TASK"));

    leave();
    start({"5 6 5 H H", "2 3 1 H H", "F3 1 4 H H"});
    EXPECT_TRUE(kindAt<BlockerForm>(0, 0)) << "a ball of another colour";
}

TEST_F(LayeredBlockers, AMouldHoldsTheTurnWhileItsBallSlidesIn) {
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerForm": {"moveDuration": 2}})");
    start({"5 6 5 H H", "2 3 1 H H", "F3 1 4 H H"});
    // As a reshuffle leaves it: a ball of the mould's colour above it, and the field idle.
    ball(0, 1)->setColorId(3);
    TurnState::ofLevel().setState(GameStates::IDLE);
    context().bus().dispatch(GameEvents::FIELD_SHUFFLED);
    // 1.5 seconds end well inside the slide of 2 seconds, so the mould must still be holding the
    // turn.
    wait(1.5);
    EXPECT_NE(TurnState::ofLevel().state(), GameStates::READY_FOR_TURN) << "no move may start over the ball that goes";
    EXPECT_TRUE(awaitTurn());
    EXPECT_FALSE(blockerAt(0, 0));
    EXPECT_TRUE(ChipTypes::isBallBlowLine(ball(0, 0)->type()));
    // The slide must give back any active ball it counted, or the field would look unsettled for
    // good.
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
}

TEST_F(LayeredBlockers, AMouldTakesItsBallInWhenTheSlidesTimeIsUpWhateverTheBallsViewDoes) {
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerForm": {"moveDuration": 0.5}})");
    start({"5 6 5 H H", "2 3 1 H H", "F3 1 4 H H"});
    const auto taken = ball(0, 1);
    taken->setColorId(3);
    TurnState::ofLevel().setState(GameStates::IDLE);
    // From here on the name start means this time and hides the fixture's start().
    const double start = field->timeline().now();
    context().bus().dispatch(GameEvents::FIELD_SHUFFLED);
    // Its view never gets there.
    field->animationClock().removeTweens(taken.get());
    ASSERT_TRUE(waitUntil([&] { return taken->destroyed(); }, 2));
    // The slide ends within a frame of the 0.5 seconds in moveDuration, although no tween is left
    // that could report its end.
    EXPECT_NEAR(field->timeline().now() - start, 0.5, 1.0 / 60);
    EXPECT_TRUE(awaitTurn());
    EXPECT_TRUE(ChipTypes::isBallBlowLine(ball(0, 0)->type()));
}

TEST_F(LayeredBlockers, ACagedPetTakesThreeHitsAndCountsOnce) {
    startBeside("lp2", R"({"lC": {"tlp": 1}, "T": 32})");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK, GameEvents::BLOCKER_BLOWED});
    matchBelow();
    const auto pet = Ref(kindAt<BlockerLockedPet>(0, 1));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->hitsLeft(), 2);
    pet->blow();
    pet->blow();
    EXPECT_FALSE(blockerAt(0, 1));
    // The goal counts the pet and not the hits on it: one match and two blows give three plain
    // events but a single one for the goal.
    EXPECT_EQ(std::ranges::count(heard, "BLOCKER_BLOWED_TASK"), 1);
    EXPECT_EQ(std::ranges::count(heard, "BLOCKER_BLOWED"), 3);
}

TEST_F(LayeredBlockers, ATargetGoesWithTheFirstHit) {
    startBeside("Kt");
    // One match is one hit, and that is enough here; a wrapper M in the same place keeps two
    // charges after it.
    matchBelow();
    EXPECT_FALSE(blockerAt(0, 1));
}

} // namespace
} // namespace skyrowan
