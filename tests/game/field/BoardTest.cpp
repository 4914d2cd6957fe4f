/*
 * Plays small levels on a real field and checks how blockers, glass, walls, teleports, conveyors,
 * the frame and decorations behave. A level is written as text rows with the top row first, while
 * a grid point is column and row counted from the bottom, so the last string is row 0. A typical
 * test starts a level, listens for events, swaps two balls, waits for the turn to end and then
 * reads the field's grids and the names collected in heard. The swap of {2, 1} and {2, 0} recurs:
 * it brings a 1 down beside two others and makes a line of three in row 0.
 */
#include "game/board/TurnState.h"
#include "game/field/PlayedField.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/IngameElementsDecorationsManager.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/features/FieldFrame.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Board : public PlayedField {
protected:
    Ref<BlockerMobile> addBlocker(GridPoint cell) {
        const auto blocker = make<BlockerMobile>();
        // The position has to be set first: the static addBlocker gets nothing but the blocker and
        // can learn the cell only from it.
        blocker->setPosition(cell);
        BlockerMobile::addBlocker(blocker);
        return blocker;
    }

    // The glass type serves as the number of layers left, and a cell without glass counts as 0.
    int layersAt(GridPoint cell) const { return field->glasses[cell] ? field->glasses[cell]->typeGlass() : 0; }
};

TEST_F(Board, ABlockerOverAMatchedBallIsBlownOnceInItsPlace) {
    start({"2 3 1 H 5 6 5", "1 1 4 H 6 5 6"});
    const auto blocker = addBlocker({1, 0});
    const auto covered = ball(1, 0);
    listenTo({GameEvents::BLOCKER_BLOWED_TASK, GameEvents::BLOCKER_DESTROYED, GameEvents::BLOCKER_BLOWED});
    swap({2, 1}, {2, 0});
    awaitTurn();
    // A further blow after the blocker is gone. The list still holds each event once, so this call
    // must have no effect.
    blocker->blow();
    EXPECT_THAT(heard, ElementsAre("BLOCKER_BLOWED_TASK", "BLOCKER_DESTROYED", "BLOCKER_BLOWED"));
    EXPECT_EQ(ball(1, 0), covered);
    // The 2 above has fallen to row 0 and nothing refills its cell, whereas the ball under the
    // blocker has stayed.
    EXPECT_FALSE(ball(0, 1));
}

TEST_F(Board, ABlockerThatJumpsTakesTheBallWithoutBreakingItsGlass) {
    start({"e 2,d 3 H 5 6 5", "1 1 4 H 6 5 6"});
    const auto blocker = addBlocker({0, 1});
    BlockerMobile::swapAndDestroyBall(blocker, ball(1, 1), 0.3, Value::list({"linear", "easeIn"}));
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
    // Just past the jump's 0.3 seconds: the blocker has changed cells and the ball is gone, though
    // the turn may still be running.
    wait(0.35);
    EXPECT_EQ((field->blockers[{1, 1}]), blocker);
    EXPECT_FALSE((field->blockers[{0, 1}]) || ball(1, 1));
    awaitTurn();
    EXPECT_EQ(layersAt({1, 1}), 1);
    // The destroyed ball must also be taken off the count of active balls, not only off the field.
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
}

TEST_F(Board, GlassLosesOneLayerForEachBallBlownOnIt) {
    start({"2 3,d 1 H 5 6 5", "1,p 1,sp1 4,d H 6 5 6"}, R"({"g": 9})");
    listenTo({GameEvents::BLOCKER_BLOWED_TASK, GameEvents::SPECIAL_GLASS_BLOWED});
    swap({2, 1}, {2, 0});
    awaitTurn();
    // The three cells of the line lose a layer each. The glass at {1, 1} keeps its one layer,
    // because the ball there only falls away and is not blown.
    EXPECT_THAT((std::array{layersAt({0, 0}), layersAt({1, 0}), layersAt({2, 0}), layersAt({1, 1})}),
                ElementsAre(2, 0, 0, 1));
    EXPECT_THAT(heard, testing::Contains("BLOCKER_BLOWED_TASK").Times(3));
    EXPECT_THAT(heard, testing::Contains("SPECIAL_GLASS_BLOWED").Times(1));

    // Two blows at once cost a single layer, from 2 to 1: the second comes while the first is
    // still under way.
    field->glasses[{0, 0}]->blow();
    field->glasses[{0, 0}]->blow();
    wait(0.25);
    EXPECT_EQ(layersAt({0, 0}), 1);
}

TEST_F(Board, WallsStopSwapsAndFallsAndOnlyPlainOnesCutLines) {
    // Both walls refuse the swap across them. They differ in the line of three that spans the
    // wall: with sb3 it does not count and all 30 moves remain, with eb3 it matches and 29 are
    // left.
    for (const auto& [wall, movesLeft] : {std::pair{"sb3", 30}, {"eb3", 29}}) {
        start({"2 3 1 H 5 6 5", fmt::format("1 1,{} 4 H 6 5 6", wall)});
        EXPECT_FALSE(field->swapBalls(ball(0, 0), ball(1, 0)));
        // The search also fills the hinting balls read on the next line, so it has to come before
        // them and succeed.
        ASSERT_TRUE(field->checkPossibleMoves());
        EXPECT_EQ(field->hintingBalls().front() == ball(2, 1), movesLeft == 29) << wall;
        swap({2, 1}, {2, 0});
        awaitTurn();
        EXPECT_EQ(moves(), movesLeft) << wall;
        leave();
    }
    start({"1,sb6 H H 2,sb1 H", "e e H e e"});
    // A column is read from the bottom, with a dot for an empty cell. Here ".1" and "." mean that
    // the 1 still hangs in the upper cell; in the second case the 2 has gone down and round into
    // column 4.
    EXPECT_EQ(colorsOfColumn(0, 2) + colorsOfColumn(1, 1), ".1.") << "both ways round the corner are shut";
    EXPECT_EQ(colorsOfColumn(3, 2) + colorsOfColumn(4, 1), "..2");
}

TEST_F(Board, UncoveredTeleportPointsPassTheirChipsRoundAfterAMove) {
    start({"2 3 1 H 5 6 5 H H", "1 1 4 H 6,prt 5 6,prt H 3,prt"});
    addBlocker({6, 0});
    swap({2, 1}, {2, 0});
    awaitTurn();
    // The three points read 663 before the move. The blocker covers the one in column 6, so the 6
    // of column 4 and the 3 of column 8 change places.
    EXPECT_EQ(colorsOfColumn(4, 1) + colorsOfColumn(6, 1) + colorsOfColumn(8, 1), "366");
    // The chip's view has to arrive in column 4 too, not only its entry in the grid.
    EXPECT_EQ(ball(4, 0)->x(), 4 * CELL);
}

TEST_F(Board, AConveyorMovesItsChipsOnceInEachTIMoves) {
    // Two matches to make, and a conveyor of two cells upwards in the last column.
    start({"2 3 1 H 2 3 1 H 2,j1_1", "1 1 4 H 1 1 4 H 1,j1_0"}, R"({"tI": 2})");
    const auto first = ball(8, 0);
    const auto second = ball(8, 1);
    swap({2, 1}, {2, 0});
    awaitTurn();
    EXPECT_EQ(ball(8, 0), first) << "one move is not enough";
    swap({6, 1}, {6, 0});
    awaitTurn();
    EXPECT_EQ(ball(8, 1), first);
    EXPECT_EQ(ball(8, 0), second) << "the last chip goes round to the first cell";
    EXPECT_EQ(second->position(), (GridPoint{8, 0}));
    // The first chip is now one row higher. Screen y grows downwards, so its value is one cell
    // smaller.
    EXPECT_EQ(first->y(), second->y() - CELL) << "both have come to their new cells";
}

TEST_F(Board, AConveyorThatIsLeftInItsMoveSendsTheNextFieldNoAnswer) {
    start({"2 3 1 H 2,j1_1", "1 1 4 H 1,j1_0"});
    const auto first = ball(4, 0);
    swap({2, 1}, {2, 0});
    ASSERT_TRUE(await("the conveyor's move", [&] { return ball(4, 1) == first; }));
    // Leaves while the conveyor's chips are still on their way. The new level makes no move of its
    // own, so an ACTION_COMPLETE heard there would be a late answer from the field that was left.
    leave();
    start({"2 3 1", "1 1 4"});
    listenTo({QueueEvent::ACTION_COMPLETE});
    wait(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Board, AChipOnAConveyorStandsStillWhenItsStepsTimeIsUpWhateverItsViewDoes) {
    start({"2 3 1 H 2,j1_1", "1 1 4 H 1,j1_0"});
    const auto slid = ball(4, 0);
    const auto jumped = ball(4, 1);
    swap({2, 1}, {2, 0});
    ASSERT_TRUE(await("the conveyor's move", [&] { return ball(4, 1) == slid; }));
    ASSERT_TRUE(slid->isMoved() && jumped->isMoved());
    // Their views never get there.
    field->animationClock().removeTweens(slid.get());
    field->animationClock().removeTweens(jumped.get());
    ASSERT_TRUE(await("both stand still", [&] { return !slid->isMoved() && !jumped->isMoved(); }));
    EXPECT_TRUE(awaitTurn());
}

TEST_F(Board, TheFrameHasOneLoopOfLightsForEachOutline) {
    // The cell size is set before the field is built, since the frame is laid out from it.
    FieldMobile::config()->cellSizeX = FieldMobile::config()->cellSizeY = 72;
    Rows rows(9, "e e e e e e e e e");
    // The hole in the middle gives the 9 by 9 field a second outline: 36 cell sides outside and 4
    // inside, hence a long loop of lights and a short one.
    rows[4] = "e e e e r,H e e e e";
    build(levelOf(rows));
    EXPECT_THAT(field->layerFieldFrame->lights().loops(), ElementsAre(SizeIs(104), SizeIs(8)));
    EXPECT_EQ(field->layerFieldFrame->numChildren(), 108 + 12 + 80);
}

TEST_F(Board, TheOutlineRunsClockwiseFromTheBottomLeft) {
    // The helper reads the level from the flags, so no field has to be built. With cells of 80,
    // row 0 spans y 640 to 720: the outline goes up the left side of column 1 to 560, then down in
    // a step at x 160 and to the bottom at x 240.
    context().flags().currentLevel = make<LevelInfo>(levelOf({"H e H", "H e e"}));
    EXPECT_THAT(FieldFrameHelper::getCornerPoints(), ElementsAre(Point{80, 720}, Point{80, 560}, Point{160, 560},
                                                                 Point{160, 640}, Point{240, 640}, Point{240, 720}));
    context().flags().currentLevel = make<LevelInfo>(levelOf({"H"}));
    EXPECT_TRUE(FieldFrameHelper::getCornerPoints().empty());
}

TEST_F(Board, ADecorationLastsItsDurationOrStays) {
    // The kind, the animation name and the colour together choose the entry: "explosion" with
    // "Pop" and 4 leads to BlowPop4, while colour 0 adds no number, as in IdlePop.
    configure(Config::ANIMATION_CONFIG, R"({"IngameElementsDecorations": {"defaultDuration": 1, "decorationsNames":
        {"defaultYear": {"BlowPop4": "Brief", "IdlePop": "Lasting", "CreatePop": "Missing"}}}})");
    configure(Config::POPUPS_CONFIG, R"({"Brief": {"duration": 0}, "Lasting": {"duration": -1}})");
    const auto holder = make<Sprite>();
    int completions = 0;
    const auto request = [&](const char* kind, int color) {
        GameChipBlowAnimationProperties properties;
        properties.animName = "Pop";
        properties.animType = kind;
        properties.skinTypeId = color;
        properties.animContainer = holder;
        properties.completeCallback = callback([&] { ++completions; });
        return IngameElementsDecorationsManager::createBlowDecoration(properties);
    };
    // Colour 3 has no entry among the names, and "Missing" has a name but no popup settings. Both
    // give no decoration.
    EXPECT_FALSE(request("explosion", 3) || request("create", 0));
    EXPECT_TRUE(request("explosion", 4) && request("idle", 0));
    // A duration of 0 falls back to the default of 1 second and -1 means no end, so both are there
    // at 0.9 seconds and only the lasting one at 1.1.
    wait(0.9);
    EXPECT_EQ(holder->numChildren(), 2);
    wait(0.2);
    EXPECT_EQ(holder->numChildren(), 1);

    request("explosion", 4);
    IngameElementsDecorationsManager::destroy();
    wait(2);
    // The one completion is that of the first brief decoration. The second was destroyed before
    // its second was up and must not call back afterwards.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace skyrowan
