/*
 * Plays small fields with blockers made of several cells or parts and checks when a hit counts and
 * what it sets off. The tests lay out rows from the top down, so the last string is y = 0, then
 * act on the blockers directly or dispatch game events on the bus, and read the result from the
 * cells, the blockers and the heard log. Where timing matters, an animation config is set before
 * start() and time is moved on by wait() and awaitTurn(). The first test needs no field of its own
 * and works on plain level data.
 */
#include "engine/display/Image.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerDish.h"
#include "game/field/blockers/BlockerField.h"
#include "game/field/blockers/BlockerMovableMarker.h"
#include "game/field/blockers/BlockerMovableMarkerManager.h"
#include "game/field/blockers/BlockerPie5.h"
#include "game/field/blockers/BlockerWrapperMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levelfiles/DishSquares.h"
#include "game/records/levelfiles/LevelCheck.h"

namespace skyrowan {
namespace {

using testing::Contains;
using testing::ElementsAre;

using CompositeBlockers = BlockerField;

TEST_F(CompositeBlockers, DishSquaresAreFoundFromTheirLowerLeftCellAndLeftoversAreLoose) {
    Grid<bool> isDish(9);
    // (0, 2) sits on top of the first square but has no dish beside it at (1, 2), so it cannot
    // belong to a second square and must come out loose.
    for (const GridPoint cell : {GridPoint{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}) {
        isDish.set(cell, true);
    }
    const auto found = DishSquares::group(isDish);
    ASSERT_EQ(found.squares.size(), 2u);
    // The first square has its lower left cell last in its list. The extra parentheses, here and
    // further down, stop the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(found.squares[0].back(), (GridPoint{0, 0}));
    EXPECT_THAT(found.loose, ElementsAre(GridPoint{0, 2}));

    LevelCheck level{.id = 7, .hasSpawnCodes = true, .colorCount = 5};
    level.columns.assign(9, "b0;b0;b0;b0;b0;b0;b0;b0;b0");
    level.columns[4] = "D;D;b0;b0;b0;b0;b0;b0;b0";
    // The third D has no partner in the column at index 4. The message counts from one, so index 5
    // and the third entry become "column 6, row 3".
    level.columns[5] = "D;D;D;b0;b0;b0;b0;b0;b0";
    EXPECT_THAT(level.findProblem().value_or(""), testing::HasSubstr("column 6, row 3"));
    level.columns[5] = "D;D;b0;b0;b0;b0;b0;b0;b0";
    EXPECT_FALSE(level.findProblem());
}

TEST_F(CompositeBlockers, ADishTakesOneSliceABlastAndOneAMatchWhateverItCovers) {
    start({"5 6 5 H H", "D D 3 H H", "D D 1 H H", "2 3 4 H H"});
    listenTo({GameEvents::BLOCKER_BLOWED_TASK});
    auto* dish = kindAt<BlockerDish>(0, 2);
    ASSERT_TRUE(dish) << "the main part is the square's top left";
    EXPECT_TRUE(kindAt<BlockerDishComponent>(1, 1));
    // Both cells belong to the one dish and get the same blower, so the second blow() is part of
    // the same blast: 8 slices become 7, not 6.
    for (const GridPoint cell : {GridPoint{0, 1}, {1, 1}}) {
        blockerAt(cell.x, cell.y)->setBlower(ChipTypes::COMB_4X_HORIZONTAL);
        blockerAt(cell.x, cell.y)->blow();
    }
    EXPECT_EQ(dish->sliceLeft(), 7) << "one blast over two cells";
    blockerAt(0, 2)->setBlower(ChipTypes::COMB_4X_VERTICAL);
    blockerAt(0, 2)->blow();
    EXPECT_EQ(dish->sliceLeft(), 6) << "another blast";
    for (int slice = 0; slice < 6; ++slice) {
        // The change of blower comes first so that blow() counts as a new hit and not as more of
        // the last one.
        dish->componentBlowerChange();
        dish->blow();
    }
    // One event goes out for each slice taken: 1 + 1 + 6 = 8.
    EXPECT_THAT(heard, Contains("BLOCKER_BLOWED_TASK").Times(8));
    for (const GridPoint cell : dish->positions()) {
        EXPECT_FALSE(blockerAt(cell.x, cell.y));
    }
}

TEST_F(CompositeBlockers, OnlyADishBesideARemovedSpecialChipTakesASlice) {
    start({"5 6 5 1 2 3", "D D h3 h4 4 1", "D D 1 2 3 4", "2 3 4 5 h5 h6"});
    auto* dish = kindAt<BlockerDish>(0, 2);
    ASSERT_TRUE(dish);
    // Each has another special chip beside it.
    const auto removeSpecial = [&](int x, int y) {
        const auto chip = ball(x, y);
        chip->setBlower(ChipTypes::COMB_4X_HORIZONTAL);
        // Only the event is sent and the chip is not blown, so a lost slice cannot come from a
        // blast that sweeps over the dish.
        context().bus().dispatch(GameEvents::BALL_BLOWED, chip.get());
    };
    removeSpecial(4, 0);
    EXPECT_EQ(dish->sliceLeft(), 8) << "far from the dish";
    // (2, 2) touches the dish's cell (1, 2) on its left and the chip h4 on its right.
    removeSpecial(2, 2);
    EXPECT_EQ(dish->sliceLeft(), 7) << "beside it";
}

TEST_F(CompositeBlockers, APieCollectsItsColoursAndThenBlastsTheField) {
    configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}, "BlockerPie5": {"particleDelay": 0.05,
        "delay": 0.2, "finalBlow": {"duration": 0.1, "scaleX": 1.2}}})");
    start({"5 6 5 H H", "P5 3 1 H H", "1 1 4 H H"});
    const auto pie = Ref(kindAt<BlockerPie5>(0, 1));
    ASSERT_TRUE(pie);
    matchBelow();
    EXPECT_EQ(pie->notCollectedColorIds(), (std::vector{2, 3, 4, 5}));
    pie->setBlower(ChipTypes::COMB_4X_HORIZONTAL);
    pie->blow();
    EXPECT_EQ(pie->notCollectedColorIds().size(), 4u) << "blasts pass a pie by";
    // Colour 6 is not on the pie's list and must neither count nor get in the way; the 5 after it
    // completes the pie.
    for (const int color : {2, 3, 4, 6, 5}) {
        pie->blowPart(color);
    }
    EXPECT_TRUE(pie->activated());
    EXPECT_EQ(blockerAt(0, 1), pie) << "it waits for the end of a move";
    // Collected before the blast, because afterwards the cells no longer lead to these balls; the
    // Ref lets destroyed() still be asked.
    std::vector<Ref<BallMobile>> onTheField;
    for (const GridPoint cell : field->balls.points()) {
        if (const auto ball = field->balls[cell]) {
            onTheField.push_back(ball);
        }
    }
    context().bus().dispatch(GameEvents::MOVE_END_2);
    wait(1);
    awaitTurn();
    EXPECT_FALSE(blockerAt(0, 1));
    EXPECT_EQ(std::ranges::count_if(onTheField, [](const auto& ball) { return !ball->destroyed(); }), 0)
        << "the blast hits every chip of the field";
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
    EXPECT_EQ(field->flyChipsCount(), 0);
}

TEST_F(CompositeBlockers, APiesDropsLeaveHeadingForTheirTargets) {
    // With waits this long, nothing beyond the first drops is sent in the 0.05 seconds that the
    // test lets pass.
    configure(Config::ANIMATION_CONFIG, R"({"BlockerPie5": {"particleDelay": 1e4, "delay": 1e3}})");
    start({"5 6 5 H H", "P5 3 1 H H", "1 1 4 H H"});
    const auto pie = Ref(kindAt<BlockerPie5>(0, 1));
    ASSERT_TRUE(pie);
    for (const int color : {1, 2, 3, 4, 5}) {
        pie->blowPart(color);
    }
    context().bus().dispatch(GameEvents::MOVE_END_2);
    wait(0.05);
    // Only the three neighbours are aimed at so far: the ones above and below point opposite ways.
    std::vector<double> cosines;
    for (const auto& child : field->layerForeground->children()) {
        if (is<Image>(child)) {
            // Rounding to one decimal hides small errors of the angle. Seen from (0, 1), the
            // targets (0, 0) and (0, 2) give the cosines -1 and 1, and (1, 1) at the side gives 0.
            cosines.push_back(std::round(std::cos(child->rotation()) * 10) / 10);
        }
    }
    std::ranges::sort(cosines);
    EXPECT_THAT(cosines, ElementsAre(-1, 0, 1));
}

TEST_F(CompositeBlockers, MarkersRideTheirWrappersUntilTheWrapperGoes) {
    start({"5 6 5 H H", "M,bmm 3 1 H K", "1 1 4 H 3"}, R"({"mmT": 0})");
    const auto& manager = BlockerMovableMarkerManager::ofLevel();
    ASSERT_EQ(manager->markers().size(), 1u);
    const auto marker = manager->markers().front();
    EXPECT_EQ(marker->targetBlocker(), blockerAt(0, 1));
    EXPECT_EQ((field->markers[{0, 1}]), marker);
    marker->blow();
    EXPECT_EQ((field->markers[{0, 1}]), marker) << "a rider cannot be hit";

    matchBelow();
    EXPECT_EQ(marker->targetBlocker(), blockerAt(4, 1)) << "it jumped to the free wrapper";
    EXPECT_EQ((field->markers[{4, 1}]), marker);
    // As in a cascade, where the field falls only later.
    TurnState::ofLevel().setActiveBallsCount(1);
    // K takes a single hit, so this blow() removes the carrier at once.
    blockerAt(4, 1)->blow();
    EXPECT_EQ(blockerAt(4, 1), marker) << "the marker drops into its carrier's cell";
    marker->blow();
    EXPECT_EQ(blockerAt(4, 1), marker) << "until the falls end it cannot be hit";
    TurnState::ofLevel().setActiveBallsCount(0);
    // Sent by hand, since the count of active balls was also set by hand and no fall will report
    // its end.
    context().bus().dispatch(GameEvents::ALL_BALLS_FELLDOWN);
    marker->blow();
    EXPECT_FALSE(blockerAt(4, 1));
    EXPECT_TRUE(manager->markers().empty());
}

} // namespace
} // namespace skyrowan
