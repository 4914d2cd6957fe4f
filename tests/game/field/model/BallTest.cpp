/*
 * Tries single chips on a bare field: their views and decorations, being hit and removed, and the
 * taps and drags that swap them. Most tests place balls with addBall, act on them directly or
 * through touches at screen points, and let the clock run with wait. The turn's state is shared by
 * the level: it counts the balls being removed and decides whether input is taken. Events land in
 * heard in the order they are told.
 */
#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "game/board/TurnState.h"
#include "game/board/WinSequence.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/match/SelectionMobile.h"
#include "game/field/match/turn/TurnLoop.h"
#include "game/field/model/BallTweenData.h"
#include "game/field/model/BareField.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/records/levelfiles/GameConfig.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the turn before each test, since touches on a ball count only while input is not blocked.
class Balls : public BareField {
protected:
    Balls() { TurnState::ofLevel().setState(GameStates::READY_FOR_TURN); }

    // Touches are given in global coordinates, while a ball knows its centre only within the
    // field.
    Point centerOf(const BallMobile* ball) const { return field->localToGlobal(ball->centerPosition()); }
};

/// Counts its hits and survives them.
class Anvil : public BlockerMobile {
public:
    // The base is not called, so the blocker stays on its cell and a further hit would be counted
    // too.
    void blow() override { ++hits; }

    int hits = 0;
};

TEST_F(Balls, AViewIsFittedAndCentredKeepingItsShape) {
    const auto ball = addBall({0, 0});
    EXPECT_EQ(ball->sprite()->bounds(), (Rectangle{5, 5, 70, 70}));
    // A picture of 200 by 100 is scaled by 0.4 to fit the cell's width of 80. Its height becomes
    // 40, which leaves 20 above and below.
    ball->replaceSprite(make<Image>(Texture::fromColor(200, 100)));
    ball->correctSize(0);
    EXPECT_EQ(ball->numChildren(), 1);
    // A scale set from outside is undone by reset, which brings back the fitted size.
    ball->sprite()->setScale(3);
    ball->reset();
    EXPECT_EQ(ball->sprite()->bounds(), (Rectangle{0, 20, 80, 40}));

    ball->replaceSprite(make<Sprite>());
    EXPECT_EQ(ball->originScale(), 1) << "an empty view is left unscaled";
}

/// Opens the fly configuration to the test.
class Flyer : public BallMobile {
public:
    using BallMobile::getFlyChipConfig;
};

TEST_F(Balls, ADecorationFollowsItsChipAndIsStoppedOnlyWhenTheChipChangesCell) {
    const auto ball = addBall({2, 2});
    const auto decoration = make<GameChipDecoration>(ball.get());
    ball->setDecoration(decoration);
    EXPECT_EQ(decoration->parent(), field->layerBallsDecorations.get());
    // The screen's y grows downwards while rows count from the bottom, so row 2 of nine lies 6
    // cells below the top.
    EXPECT_EQ(std::pair(decoration->x(), decoration->y()), std::pair(2 * CELL, 6 * CELL));

    decoration->setAlpha(0.5);
    field->animationClock().tween(decoration, 1).fadeTo(0);
    // Setting the cell that the ball already has must leave a running effect alone. Moving the
    // view only draws the decoration along; a new cell is what stops the tween and restores full
    // opacity.
    ball->setPosition({2, 2});
    EXPECT_TRUE(field->animationClock().containsTweens(decoration));
    ball->setX(3 * CELL);
    EXPECT_EQ(decoration->x(), 3 * CELL);
    ball->setPosition({3, 2});
    EXPECT_FALSE(field->animationClock().containsTweens(decoration));
    EXPECT_EQ(decoration->alpha(), 1);

    const auto unplaced = make<BallMobile>(1);
    unplaced->setDecoration(make<GameChipDecoration>(unplaced.get()));
    EXPECT_FALSE(unplaced->decoration()->parent()) << "a chip without a parent keeps its decoration to itself";
}

TEST_F(Balls, AFlightIsConfiguredByItsEntryAndOnlyAFoundOneIsKept) {
    const auto animations = [this](std::string_view json) { configureAnew(Config::ANIMATION_CONFIG, json); };
    animations(R"({"Stone": {"x": 1}})");
    // An entry without a flight gives nothing, and that answer must not be remembered, or the
    // entry added next would stay hidden.
    EXPECT_FALSE(Flyer::getFlyChipConfig("Stone", true));
    animations(R"({"Kite": {"fly": {}}, "Stone": {"fly": {}}})");
    EXPECT_TRUE(Flyer::getFlyChipConfig("Stone", true)) << "nothing was kept of the entry without a flight";
    const auto kite = Flyer::getFlyChipConfig("Kite", true);
    // With the configuration emptied, the next answer can only be the one kept before, hence the
    // very same object.
    animations("{}");
    EXPECT_EQ(Flyer::getFlyChipConfig("Kite"), kite);
    EXPECT_FALSE(Flyer::getFlyChipConfig("Cloud", true));
}

TEST_F(Balls, ABlockerOnTheCellTakesTheHit) {
    const auto ball = addBall({2, 2});
    const auto anvil = make<Anvil>();
    field->blockers.set({2, 2}, anvil);
    FieldMatchChecker::matrix().set({2, 2}, 1);
    listenTo({GameEvents::BALL_BLOWING});

    ball->blow();
    EXPECT_EQ(anvil->hits, 1);
    EXPECT_EQ(anvil->blower(), ChipTypes::SIMPLE);
    // The hit is used up although the ball survives: its mark in the match matrix is cleared, so
    // the same match cannot strike the cell again.
    EXPECT_EQ((FieldMatchChecker::matrix()[{2, 2}]), 0);
    EXPECT_FALSE(ball->blowed());
    EXPECT_THAT(heard, IsEmpty());

    // A helper's chip passes the blocker by: it is blown itself, and the blocker's count stays at
    // 1.
    ball->setIsHelpersChip(true);
    ball->blow();
    EXPECT_EQ(anvil->hits, 1);
    EXPECT_TRUE(ball->blowed());
}

TEST_F(Balls, ARemovalRunsOnceAndHoldsTheFieldUntilItsEnd) {
    const auto ball = addBall({2, 2});
    ball->addTime();
    listenTo({GameEvents::BALL_BLOWING, GameEvents::BALL_ADD_TIME, GameEvents::BALL_BLOWED, GameEvents::BALL_REMOVED});
    // By the time the blow is told the ball is destroyed, its cell is empty and the field is no
    // longer held, so a listener may already treat the cell as free.
    context().bus().addEventListener(GameEvents::BALL_BLOWED, callback([this](BallMobile* blown) {
                                         EXPECT_TRUE(blown->destroyed() && !cell(2, 2).ball());
                                         EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
                                     }));

    // A ball in motion ignores the blow altogether. The call has no delayed effect, and the ball
    // must be blown again once it rests.
    ball->setIsMoved(true);
    ball->blow();
    EXPECT_THAT(heard, IsEmpty());
    ball->setIsMoved(false);
    ball->blow();
    // The removal is already running, so neither of these starts another; each event therefore
    // appears only once in the log.
    ball->blow();
    ball->remove();
    // Between 0.15 and 0.25 seconds the removal ends. Until then the ball counts as active and
    // keeps the field from settling.
    wait(0.15);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 1);
    EXPECT_THAT(heard, ElementsAre("BALL_BLOWING", "BALL_ADD_TIME"));
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("BALL_BLOWING", "BALL_ADD_TIME", "BALL_BLOWED", "BALL_REMOVED"));
}

/// Notes which picture of its going it is asked to show.
class Shower : public BallMobile {
public:
    void blowView() override { shown.push_back("its blow"); }

    std::vector<std::string> shown;

protected:
    void removeView() override { shown.push_back("its going"); }
};

TEST_F(Balls, ABallThatGoesByItsBlowShowsItsBlowAndAnyOtherOnlyItsGoing) {
    for (const bool blown : {true, false}) {
        // A ball of a special class has to be registered by hand: its place in the view, its own
        // position and the grid's entry must all name the same cell.
        const auto ball = placed(make<Shower>(1), {2, 2});
        ball->setPosition({2, 2});
        field->balls.set({2, 2}, ball);
        blown ? ball->blow() : ball->remove();
        EXPECT_THAT(ball->shown, ElementsAre(blown ? "its blow" : "its going"));
        wait(0.3);
        EXPECT_TRUE(ball->destroyed());
    }
}

TEST_F(Balls, ADestroyedBallStaysUsableSparesItsSuccessorAndIsFreed) {
    auto ball = addBall({2, 2});
    const auto texture = ball->texture();
    ball->destroy();
    const auto successor = addBall({2, 2});
    // The late removal of a ball already destroyed must not clear the cell, which belongs to its
    // successor by now.
    ball->remove();
    wait(0.3);
    EXPECT_EQ(ball->texture(), texture);
    EXPECT_EQ(cell(2, 2).ball(), successor);

    // The test gives up its own reference and watches through a weak one. One step of the clock is
    // enough for everything else to let go of the ball.
    const Weak<BallMobile> watched = std::exchange(ball, nullptr);
    step();
    EXPECT_FALSE(watched);
}

TEST_F(Balls, LandingSquashesAndComesToRest) {
    const auto ball = addBall({2, 2});
    const auto view = ball->sprite();
    ball->startMoveHandler();
    wait(0.3);
    // While falling the view is narrowed to 0.8 of its fitted width and stays centred at 40, half
    // of the cell's 80.
    EXPECT_NEAR(view->scaleX(), 0.8 * ball->originScale(), 1e-9);
    EXPECT_EQ(view->y(), 40);
    ball->startMoveHandler();
    EXPECT_FALSE(field->animationClock().containsTweens(view)) << "once for each fall";

    ball->playEndFalling();
    // Since y grows downwards, the lowest point is the greatest value: 70, which is 30 below the
    // centre. It is passed in mid-animation, so it has to be gathered at each check and cannot be
    // read at the end.
    double lowest = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            lowest = std::max(lowest, view->y());
            return !field->animationClock().containsTweens(view);
        },
        1.3));
    EXPECT_NEAR(lowest, 70, 1e-9);
    EXPECT_NEAR(view->y(), 40, 1e-9);
    EXPECT_NEAR(view->scaleY(), ball->originScale(), 1e-9);
}

TEST(BallTweenDataTest, EachLandingPhaseTakesItsOwnEntriesAndTheStopOnlyItsTime) {
    // Each phase gets only some of its entries, and the rest must come from the defaults. The
    // second phase, for instance, takes 1.5 for its width from here and keeps 0.08 seconds, a
    // height of 0.7 and a lift of -30.
    const auto data = make<BallTweenData>(Value::map({{"endFallingDuration", 0.05},
                                                      {"endFallingSpaceY", -11},
                                                      {"moveDownScaleX", 1.5},
                                                      {"moveUpScaleY", 1.25},
                                                      {"preScaleSpaceY", 3},
                                                      {"stopFallingDuration", 0.9}}));
    const auto pose = [](const Squash& squash) {
        return std::vector<double>{squash.seconds, squash.scaleX, squash.scaleY, squash.lift};
    };
    const std::vector<std::vector<double>> expected{
        {0.05, 1, 1, -11}, {0.08, 1.5, 0.7, -30}, {0.08, 0.9, 1.25, 0}, {0.08, 1, 1, 3}, {0.9, 1, 1, 0}};
    for (std::size_t phase = 0; phase < BallTweenData::LANDING_PHASES; ++phase) {
        EXPECT_EQ(pose(data->landingPhase(phase)), expected[phase]) << phase;
        EXPECT_EQ(pose(data->landing()[phase]), expected[phase]) << phase;
    }
    // The phases run from 0 to LANDING_PHASES - 1, and the first index past them is refused.
    EXPECT_THROW(data->landingPhase(BallTweenData::LANDING_PHASES), Error);
}

TEST_F(Balls, CountForTheBossesColoursBeforeTheCollectedOnes) {
    context().flags().currentLevel->setCollectModeConditions(Value::map({{"b2", 5}, {"tl", 1}}));
    EXPECT_TRUE(make<BallMobile>(2)->isTaskAvailable());
    EXPECT_FALSE(make<BallMobile>(3)->isTaskAvailable());
    // A boss's conditions replace the collected ones while they exist: colour 2 no longer counts
    // although it is still to be collected. Colour 3 counts even with an amount of 0.
    context().flags().currentLevel->setBossModeConditions(Value::map({{"b3", 0}}));
    EXPECT_FALSE(make<BallMobile>(2)->isTaskAvailable());
    EXPECT_TRUE(make<BallMobile>(3)->isTaskAvailable());
}

TEST_F(Balls, ADragOfMoreThanHalfACellSwapsAndATieIsVertical) {
    const auto ball = addBall({2, 2});
    addBall({3, 2});
    const auto below = addBall({2, 1});
    listenTo({GameEvents::BALL_SWAPPED_2, GameEvents::BALL_SWAPPED_1, GameEvents::BALL_SWAPPED});
    const Point start = centerOf(ball);
    press(start);
    // Exactly half of the 80 wide cell is not enough; one unit more in both directions swaps. With
    // both distances equal the vertical one wins, so the ball goes down to (2, 1).
    moveFinger(start + Point{40, 40});
    EXPECT_FALSE(ball->isSwapped());
    moveFinger(start + Point{41, 41});
    EXPECT_EQ(cell(2, 1).ball(), ball);

    wait(0.3);
    EXPECT_EQ(centerOf(below), start);
    // The dragged ball ends first and tells two events; the other one tells BALL_SWAPPED_2 before
    // the same two.
    EXPECT_THAT(heard,
                ElementsAre("BALL_SWAPPED_1", "BALL_SWAPPED", "BALL_SWAPPED_2", "BALL_SWAPPED_1", "BALL_SWAPPED"));
}

TEST_F(Balls, ADragAtNothingOrAtABlockerAsksForNoSwap) {
    const auto ball = addBall({0, 2});
    addBall({1, 2});
    field->blockers.set({1, 2}, make<Anvil>());
    const Point start = centerOf(ball);
    press(start);
    // In turn these point out of the field, at an empty cell above and at a ball under a blocker.
    // The finger stays down throughout, so a refused direction does not end the drag.
    for (const Point offset : {Point{-41, 0}, Point{0, -60}, Point{60, 0}}) {
        moveFinger(start + offset);
        EXPECT_FALSE(ball->isSwapped());
    }
}

TEST_F(Balls, TapsSelectDeselectAndSwap) {
    const auto first = addBall({2, 2});
    const auto second = addBall({3, 2});
    const auto distant = addBall({5, 2});
    // The second tap goes to the selected ball itself and then to one three cells away. Either
    // clears the selection, and the distant ball is not selected in its place.
    for (BallMobile* next : {first, distant}) {
        tap(centerOf(first));
        EXPECT_EQ(SelectionMobile::selectedBall(), first);
        tap(centerOf(next));
        EXPECT_FALSE(SelectionMobile::selectedBall());
    }
    // The second ball moves left into the first one's cell, so "left" is what permits the swap and
    // keeps it from being marked for taking back.
    second->setAllowedSwitches({"none", "left"});
    tap(centerOf(first));
    tap(centerOf(second));
    EXPECT_EQ(cell(2, 2).ball(), second);
    EXPECT_FALSE(field->returnAfterSwapBalls);
}

TEST_F(Balls, ADragWhileABallIsSelectedFirstDeselectsAndSwapsOnTheNextMovement) {
    const auto selected = addBall({5, 5});
    const auto ball = addBall({2, 2});
    addBall({3, 2});
    tap(centerOf(selected));
    const Point start = centerOf(ball);
    press(start);
    moveFinger(start + Point{45, 0});
    EXPECT_FALSE(SelectionMobile::selectedBall());
    EXPECT_FALSE(ball->isSwapped());
    // One unit further is enough, because the distance is measured from where the finger went down
    // and not from the last movement.
    moveFinger(start + Point{46, 0});
    EXPECT_TRUE(ball->isSwapped());
    EXPECT_EQ(cell(3, 2).ball(), ball);
}

TEST_F(Balls, ASwapInAForbiddenDirectionIsToBeTakenBack) {
    const auto ball = addBall({2, 2});
    addBall({2, 3});
    ball->setAllowedSwitches({"bottom"});
    press(centerOf(ball));
    // The drag goes up while the ball may only go down. The swap is still carried out, and the
    // field's flag has it undone afterwards.
    moveFinger(centerOf(ball) + Point{0, -50});
    EXPECT_TRUE(ball->isSwapped() && field->returnAfterSwapBalls);
}

TEST_F(Balls, TheLastSwapBackToEndMakesTheFieldReady) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    TurnLoop::slide(addBall({2, 2}), addBall({3, 2}), false, Swap::SECONDS, true);
    // The longer of two slides that run at once. After 0.3 seconds the first is over but input
    // stays blocked; it opens only after this one's half second.
    TurnLoop::slide(addBall({2, 4}), addBall({3, 4}), false, 0.5, true);
    wait(0.3);
    EXPECT_TRUE(TurnState::ofLevel().inputBlocked());
    wait(0.3);
    EXPECT_FALSE(TurnState::ofLevel().inputBlocked());
}

TEST_F(Balls, InputNeedsMovesOrTimeAndALevelThatGoesOn) {
    listenTo({GameEvents::STATE_CHANGE});
    // The state is already this one from the fixture's constructor, and setting it again tells no
    // change.
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    EXPECT_THAT(heard, IsEmpty());
    Main::userModel()->setMoves(0);
    EXPECT_TRUE(TurnState::ofLevel().inputBlocked());
    // Time left makes up for having no moves. Once the end of the level has begun, input is
    // blocked in spite of it.
    context().flags().currentLevel->setTime(30);
    EXPECT_FALSE(TurnState::ofLevel().inputBlocked());
    context().level().endGameInitialized = true;
    EXPECT_TRUE(TurnState::ofLevel().inputBlocked());
}

TEST_F(Balls, AreMadeByTypeAndByGoalKey) {
    EXPECT_EQ(ChipTypes::getChipByType(ChipTypes::SIMPLE, 3)->colorId(), 3);
    EXPECT_EQ(ChipTypes::getChipByConditionType("b4")->colorId(), 4);
    // Keys that name no chip give null, whereas the types below, which cannot be made this way,
    // throw.
    for (const char* key : {"b7", "b12", "t3", ""}) {
        EXPECT_FALSE(ChipTypes::getChipByConditionType(key)) << key;
    }
    for (const auto type : {ChipTypes::LICORICE_HARD, ChipTypes::DISH, ChipTypes::SPECIAL_GLASS}) {
        EXPECT_THROW(ChipTypes::getChipByType(type), Error) << type;
    }
}

TEST_F(Balls, AreSpecialByWhatTheyWereMadeAsWhicheverWasAskedAboutBeforeAndHoweverRetyped) {
    const std::pair<std::string_view, bool> cases[] = {
        {ChipTypes::SIMPLE, false},
        {ChipTypes::COMB_4X_LIMITED_VERTICAL, true},
        {ChipTypes::LICORICE, false},
        {ChipTypes::COMB_4X_HORIZONTAL, true},
        {ChipTypes::LINE_DESTROYER_HORIZONTAL, false},
        {ChipTypes::WRAPPED_LIMITED, true},
        {ChipTypes::MARKED_CANDY, false},
        {ChipTypes::WRAPPED, true},
        {ChipTypes::TIMEBOMB, false},
        {ChipTypes::DIAGONAL, true},
        {ChipTypes::DIAGONAL_LIMITED, true},
        {ChipTypes::BOMB, true},
    };
    // Twice over, the second time in the other order.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The second round runs from the end: its first chip is the last entry, index 11 of
            // 12. An answer remembered from the chip asked about before would then differ between
            // the rounds.
            const auto& [type, special] = cases[round == 0 ? i : std::size(cases) - 1 - i];
            const auto ball = as<BallMobile>(ChipTypes::getChipByType(type, 2, true));
            ASSERT_TRUE(ball) << type;
            EXPECT_EQ(ball->record().special, special) << type << " in round " << round;
            // A pairing that takes a chip's own blast away retypes it as a plain ball; it stays what it was made as.
            ball->setType(ChipTypes::SIMPLE);
            EXPECT_EQ(ball->record().special, special) << type << " retyped";
            // What is left to fire goes by this lasting mark and not by the current type, so a
            // retyped special chip still counts.
            EXPECT_EQ(WinSequence::isLeftToFire(ball->record()), special) << type << " left to fire";
            ball->destroy();
        }
    }
}

TEST(ChipTypes, RepairsAColourWithOneInPlay) {
    GameConfig::BALLS_COUNT = 3;
    // A colour from 1 to 6 is kept even when it is not among the 3 in play; only from 7 on is it
    // replaced by one of those.
    EXPECT_EQ(ChipTypes::getRandomColorIfColorNotValid(6), 6);
    std::set<int> drawn;
    // With 93 draws from three colours it is all but certain that each comes up, and the set hands
    // them back sorted.
    for (int invalid = 7; invalid < 100; ++invalid) {
        drawn.insert(ChipTypes::getRandomColorIfColorNotValid(invalid));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace skyrowan
