/*
 * Builds small boards from text pictures and checks how blockers behave across moves, hits and
 * matches. Rows are written from the top but cells count from the bottom left, so in a three-row
 * picture the middle row is y = 1. Moves are either spent by hand through `spendMove`, which swaps
 * nothing, or played as a real swap through `matchBelow`, which lines up three 1s beside the
 * blocker at (0, 1). The move flags, the ember list and the level state outlive a single call, so
 * the order of moves, hits and waits within a test decides what the next check sees.
 */
#include "engine/time/Chance.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerField.h"
#include "game/field/blockers/BlockerGeneratorStatic.h"
#include "game/field/blockers/BlockerRespawnMobile.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"

namespace skyrowan {
namespace {

using testing::Contains;

/// Blockers that act once a move has been spent, whose moves these tests spend by hand.
class ActingBlockers : public BlockerField {
protected:
    /// What a swap that took a move sets, and the ends of the move that follow at rest.
    void spendMove() {
        context().level().initialized = true;
        TurnState::ofLevel().setState(GameStates::IDLE);
        // These three marks must stand before the events go out. Raised afterwards, they could not
        // count for the handlers of this move.
        BlockerRespawnMobile::moveSpent().isSpent = true;
        BlockerEmberMobile::setMovesDecrased(true);
        BlockerBasketFullMobile::setMovesDecrased(true);
        EventDispatcher& bus = context().bus();
        bus.dispatch(GameEvents::MOVE_END_2);
        bus.dispatch(GameEvents::MOVE_END_1);
        bus.dispatch(GameEvents::MOVE_END);
        wait(0.2);
    }
};

TEST_F(ActingBlockers, TheSpreaderGrowsOnlyAfterAMoveThatSparedIt) {
    start({"5 6 5 H H H", "2 3 1 4 6 2", "1 1 4 3 5 1"});
    const auto spreader = make<BlockerRespawnMobile>();
    spreader->setPosition({4, 1});
    // The 6 of this cell goes first, so that the spreader has the cell to itself instead of
    // covering a ball.
    field->deleteBall({4, 1});
    field->addBlocker(spreader);
    spendMove();
    EXPECT_FALSE(blockerAt(3, 1)) << "the first pass after the field is built places nothing";
    spendMove();
    ASSERT_TRUE(kindAt<BlockerRespawnMobile>(3, 1)) << "the left neighbour comes first";
    // The new spreader replaces the 4 that stood here; it does not lie over it as a net would.
    EXPECT_FALSE(ball(3, 1));
    EXPECT_EQ(BlockerRespawnMobile::respawnCount(), 2);

    // The first hit destroys the spreader at (4, 1) and takes the count from 2 to 1. The second
    // reaches one already destroyed, and must not take it to 0.
    spreader->blow();
    spreader->blow();
    EXPECT_EQ(BlockerRespawnMobile::respawnCount(), 1) << "a late hit counts nothing";
    spendMove();
    EXPECT_FALSE(blockerAt(2, 1)) << "a move in which one was destroyed spreads nothing";
    // The destruction held back one move only. The survivor at (3, 1) now grows, again to its
    // left, over the 1 at (2, 1).
    spendMove();
    EXPECT_TRUE(kindAt<BlockerRespawnMobile>(2, 1));
}

TEST_F(ActingBlockers, TheSpreaderTestsACellKeptFromAnEarlierPassAgain) {
    // Its left neighbour is the only cell that it can overgrow.
    start({"5 6 5 H H H", "2 3 1 4 6 H", "1 1 4 3 H H"});
    const auto spreader = make<BlockerRespawnMobile>();
    spreader->setPosition({4, 1});
    field->deleteBall({4, 1});
    field->addBlocker(spreader);
    // This uses up the first pass, which places nothing, so that the next one really looks for a
    // cell.
    spendMove();
    // While a colour bomb blows nothing grows, and the cell that was found is kept for the next pass.
    context().level().bombBlowing = true;
    spendMove();
    context().level().bombBlowing = false;
    ASSERT_FALSE(blockerAt(3, 1));
    // Now a blocker stands on it.
    const auto cover = make<BlockerMobile>();
    cover->setPosition({3, 1});
    BlockerMobile::addBlocker(cover);
    spendMove();
    EXPECT_EQ(blockerAt(3, 1), cover) << "the kept cell is tested again";
    // The cover is a plain blocker and not a spreader, so 1 stands for the first spreader alone.
    EXPECT_EQ(BlockerRespawnMobile::respawnCount(), 1);
}

TEST_F(ActingBlockers, ADestroyedSpreaderCountsTowardsItsGoal) {
    start({"5 6 5 H H H", "2 3 1 4 6 2", "1 1 4 3 5 1"});
    const auto spreader = make<BlockerRespawnMobile>();
    spreader->setPosition({4, 1});
    field->deleteBall({4, 1});
    field->addBlocker(spreader);
    // Declared before the scope, the list is destroyed after it, so the listener never holds a
    // reference to a dead list.
    std::vector<std::string> keys;
    Scope scope;
    scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED_TASK, callback([&](const Value& blow) {
                     keys.push_back(DestroyBlockersTaskMobile::getConditionTypeByBlockerType(blow["type"].toString()));
                 }));
    spreader->blow();
    // Comparing the whole list also checks that one destroyed spreader is announced exactly once.
    EXPECT_EQ(keys, std::vector<std::string>{std::string(DestroyBlockersTaskMobile::DESTROY_MODE_TARGET_RESPAWN)});
}

TEST_F(ActingBlockers, ABasketFillsBesideMatchesAndEmptiesWhenLeftAlone) {
    start({"5 6 5 H H", "bhf 3 1 H H", "1 1 4 H H"}, R"({"bT": 1})");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK});
    // The swap completes the row of 1s at the bottom, and the 1 at (0, 0) lies directly under the
    // basket, which fills it by a step.
    matchBelow();
    ASSERT_EQ(kindAt<BlockerBasketFullMobile>(0, 1)->basketId(), 3);
    spendMove();
    ASSERT_EQ(kindAt<BlockerBasketFullMobile>(0, 1)->basketId(), 3) << "it only shakes";
    spendMove();
    ASSERT_EQ(kindAt<BlockerBasketFullMobile>(0, 1)->basketId(), 2);

    // The basket is back at 2, so the first hit brings it to 3 and the second makes it full. The
    // five events counted below are the match, the step back from 3 to 2, these two hits, and the
    // full basket's own.
    kindAt<BlockerBasketFullMobile>(0, 1)->blow();
    kindAt<BlockerBasketFullMobile>(0, 1)->blow();
    EXPECT_FALSE(blockerAt(0, 1)) << "a full basket leaves at once";
    // One for each state left behind, and the full basket's own.
    EXPECT_THAT(heard, Contains("BLOCKER_BLOWED_TASK").Times(5));
    EXPECT_EQ(field->flyChipsCount(), 0);
}

TEST_F(ActingBlockers, AnEmberJumpsEveryTurnAfterItsFirstAndArrivesUpToItsMaximum) {
    // No fall on this field can make a line.
    start({"em 4 5 6 1 2 3 4 5", "1 2 3 4 5 6 1 2 3"}, R"({"eT": 1, "S": {"em": {"spawn": 1, "max": 2}}})");
    spendMove();
    EXPECT_TRUE(kindAt<BlockerEmberMobile>(0, 1)) << "it waits one turn";
    EXPECT_EQ(BlockerEmberMobile::embers().size(), 1u);
    // One ember is on the board and the maximum is 2, so this move has room for one arrival. The
    // next move has none, and the count stays at 2.
    spendMove();
    awaitTurn();
    EXPECT_FALSE(kindAt<BlockerEmberMobile>(0, 1));
    EXPECT_EQ(BlockerEmberMobile::embers().size(), 2u) << "one jumped, and one arrived";
    spendMove();
    awaitTurn();
    EXPECT_EQ(BlockerEmberMobile::embers().size(), 2u) << "the maximum is reached";
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
}

TEST_F(ActingBlockers, TheEmbersAreTheirLevelsAndGoWithItsSession) {
    start({"em 4 5 6 1 2 3 4 5", "1 2 3 4 5 6 1 2 3"}, R"({"eT": 1})");
    ASSERT_EQ(BlockerEmberMobile::embers().size(), 1u);
    // The exchange moves the whole session out and leaves a fresh one, while the field itself
    // stays standing.
    LevelSession played = std::exchange(context().level(), LevelSession());
    EXPECT_TRUE(BlockerEmberMobile::embers().empty()) << "another level's session holds none of them";
    // The session must return before the test ends, since TearDown destroys the field and clears
    // it from the current level.
    context().level() = std::move(played);
    EXPECT_EQ(BlockerEmberMobile::embers().size(), 1u);
}

TEST_F(ActingBlockers, AnEmbersIdleDrawsNothingFromTheGamesRandomSource) {
    // The game's random source decides where embers jump and what falls; when and which of them fidget is only shown.
    start({"em 4 5 em 1 2 3 4 5", "2 3 1 5 6 1 2 3 4", "1 1 4 2 3 4 5 6 1"}, R"({"eT": 1})");
    const std::uint64_t rules = Chance::draws();
    const std::uint64_t shown = ShowChance::draws();
    // No move is made in this time, so any draw from the rules' source would have to come from the
    // two idle embers.
    wait(20);
    EXPECT_GT(ShowChance::draws(), shown + 2) << "a few idles were chosen";
    EXPECT_EQ(Chance::draws(), rules);
}

TEST_F(ActingBlockers, AnEmberWithoutAFreeBallStaysAndNoneArrives) {
    // Nets hold every ball.
    start({"em 4,9 5,9", "1,9 2,9 3,9"}, R"({"eT": 1, "S": {"em": {"spawn": 1, "max": 3}}})");
    // Holding a reference keeps the ember alive, so the comparison after the loop cannot meet a
    // new object at an old address.
    const auto ember = Ref(kindAt<BlockerEmberMobile>(0, 1));
    ASSERT_TRUE(ember);
    // An ember waits out its first turn, so only the second and third moves could make it jump.
    // With one ember and a maximum of 3, the limit is not what stops an arrival.
    for (int move = 0; move < 3; ++move) {
        spendMove();
        EXPECT_TRUE(awaitTurn());
    }
    EXPECT_EQ(blockerAt(0, 1), ember);
    EXPECT_EQ(BlockerEmberMobile::embers().size(), 1u);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
    EXPECT_EQ(field->flyChipsCount(), 0);
}

TEST_F(ActingBlockers, AHardEmberLosesALayerAHitAndCountsOnlyItsLast) {
    start({"5 6 5 H H", "emh 3 1 H H", "1 1 4 H H"});
    listenTo({GameEvents::BLOCKER_BLOWED_TASK});
    for (const int layers : {3, 2, 1}) {
        // Looked up anew in each round, because a hit puts another object of a weaker kind in the
        // cell. At 3 layers it is both hard and medium, at 2 only medium, at 1 neither.
        auto* ember = kindAt<BlockerEmberMobile>(0, 1);
        ASSERT_TRUE(ember);
        EXPECT_EQ(ember->strength(), layers);
        EXPECT_EQ(is<BlockerEmberHardMobile>(ember), layers == 3);
        EXPECT_EQ(is<BlockerEmberMediumMobile>(ember), layers >= 2) << "each layer less is the next weaker kind";
        EXPECT_EQ(field->flyChipsCount(), 0);
        ember->blow();
    }
    EXPECT_FALSE(blockerAt(0, 1));
    EXPECT_THAT(heard, Contains("BLOCKER_BLOWED_TASK").Times(1));
    EXPECT_TRUE(BlockerEmberMobile::embers().empty());
}

TEST_F(ActingBlockers, AChargedGeneratorRepaintsBallsInTheQueueStepWithoutMakingLines) {
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerGeneratorStatic":
        {"maxCharges": 1, "generatedCount": 2, "delayGeneration": 0.1, "particleDelay": 0.1, "delay": 0.2,
         "scaleStart": 1, "scaleUp": 1, "scaleDown": 1}})");
    listenTo({BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT});
    start({"5 6 3 H H", "st6 3 1 H H", "1 1 4 H H"});
    const auto generator = Ref(kindAt<BlockerGeneratorStatic>(0, 1));
    ASSERT_TRUE(generator);
    matchBelow();
    EXPECT_THAT(heard, Contains("blockerGeneratorStaticEventRemoveAnimatedCount").Times(1));
    // One hit is enough to fire a generator with `maxCharges` 1, so a 1 here means that its
    // charges were filled up again. The event heard above shows that it did fire.
    EXPECT_EQ(generator->charges(), 1);
    int sixes = 0;
    for (const GridPoint cell : field->balls.points()) {
        sixes += ball(cell.x, cell.y) && ball(cell.x, cell.y)->colorId() == 6;
    }
    // The match leaves five balls, 5, 6, 3, 3 and 4. With `generatedCount` 2, two of the four
    // others turn into a 6, which makes three.
    EXPECT_EQ(sixes, 1 + 2) << "the ball that was a 6 already, and two more";
    EXPECT_EQ(blockerAt(0, 1), generator) << "a generator stays";
}

TEST_F(ActingBlockers, ABallThatMovesBeforeItsColourArrivesGetsItsOldColourBack) {
    // The delay of 1 is longer than in the test before, to leave time to mark the chosen balls as
    // moved before their colour arrives.
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerGeneratorStatic":
        {"maxCharges": 1, "generatedCount": 2, "delayGeneration": 0.1, "particleDelay": 0.1, "delay": 1,
         "scaleStart": 1, "scaleUp": 1, "scaleDown": 1}})");
    start({"5 6 3 H H", "st6 3 1 H H", "1 1 4 H H"});
    std::map<ObjectId, int> colors;
    Scope scope;
    // Colours are noted when this event comes, before the choice changes them in the model, so
    // that the old ones can be compared later.
    scope.listen(context().bus(), BlockerGeneratorStaticEvent::ADD_ANIMATED_COUNT, callback([&] {
                     for (const GridPoint cell : field->balls.points()) {
                         if (const auto each = ball(cell.x, cell.y)) {
                             colors[each->objectId()] = each->colorId();
                         }
                     }
                 }));
    // The chosen balls have the colour in the model at once, though they show their own until it arrives.
    std::vector<std::pair<Ref<BallMobile>, int>> chosen;
    const auto findChosen = [&] {
        for (const GridPoint cell : field->balls.points()) {
            const auto each = ball(cell.x, cell.y);
            // A ball counts as chosen if it is a 6 now and was noted with another colour. This
            // leaves out the ball that was a 6 from the start.
            if (each && each->colorId() == 6 && colors.contains(each->objectId()) && colors[each->objectId()] != 6) {
                chosen.emplace_back(each, colors[each->objectId()]);
            }
        }
        return !chosen.empty();
    };
    // A bare swap, since `matchBelow` would wait for the end of the turn, when the colours have
    // long arrived.
    swap({2, 1}, {2, 0});
    ASSERT_TRUE(await("the choice of balls", findChosen));
    for (const auto& [each, color] : chosen) {
        each->setIsMoved(true);
    }
    // This outlasts the delay of 1, so the colour has come and been refused while the balls still
    // count as moved.
    wait(1.5);
    for (const auto& [each, color] : chosen) {
        each->setIsMoved(false);
        EXPECT_EQ(each->colorId(), color) << "it shows its old colour, and matches as it";
        EXPECT_FALSE(each->destroyed()) << "it was not replaced";
    }
    EXPECT_TRUE(awaitTurn());
}

TEST_F(ActingBlockers, AnArmedChipUnderAGeneratorSpendsItsHitOnItOnce) {
    // The generator stays and nothing falls, so a chip that kept its charge would hit it again in each match pass,
    // without end.
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerGeneratorStatic":
        {"maxCharges": 3, "generatedCount": 2, "delayGeneration": 0.1, "particleDelay": 0.1, "delay": 0.2,
         "scaleStart": 1, "scaleUp": 1, "scaleDown": 1}})");
    start({"5 6 3 H H", "h2,st6 3 1 H H", "1 1 4 H H"});
    const auto generator = Ref(kindAt<BlockerGeneratorStatic>(0, 1));
    const auto striped = ball(0, 1);
    ASSERT_TRUE(generator && striped);
    // Armed by hand and followed by a match pass, the chip acts without a swap. The board holds no
    // line of three, so nothing else hits the generator.
    striped->setActivated(true);
    FieldMatchChecker::checkThreeInLineMobile(false);
    awaitTurn();
    // One hit takes the charges from 3 to 2. A second from the same chip would leave 1.
    EXPECT_EQ(generator->charges(), 2);
    EXPECT_FALSE(striped->activated());
    EXPECT_EQ(ball(0, 1), striped) << "the chip stays under its cover";
}

TEST_F(ActingBlockers, AnArmedChipUnderANetBreaksItAndThenFires) {
    for (const char* net : {"9", "9c1", "9c2", "bnm2"}) {
        SCOPED_TRACE(net);
        // Text before and after a comma shares one cell, so the chip starts under the net. The
        // `std::string` is needed because two plain literals and a pointer cannot be joined with
        // `+`.
        start({"5 6 3 H H", std::string("h6,") + net + " 3 1 H H", "1 1 4 H H"});
        const auto striped = ball(0, 1);
        ASSERT_TRUE(striped && blockerAt(0, 1));
        striped->setActivated(true);
        FieldMatchChecker::checkThreeInLineMobile(false);
        wait(1);
        ASSERT_TRUE(awaitTurn());
        EXPECT_FALSE(blockerAt(0, 1));
        // The held reference lets the chip be asked after it has left the board.
        EXPECT_TRUE(striped->blowed()) << "it fires once its cover is gone";
        EXPECT_NE(ball(0, 1), striped);
        // Each round must clear its own field, because TearDown removes only the one still held at
        // the end.
        leave();
    }
}

} // namespace
} // namespace skyrowan
