/*
 * Checks that the field's grids of views and the board's grids of records stay in step. Setting a
 * view in a field grid places that view's own record at the same point of the board, and setting
 * null empties both. The tests therefore compare addresses, not contents. They also cover points
 * outside the field, whole grids copied from the board, and what is left after the field drops its
 * grids.
 */
#include "game/board/BoardRecords.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/model/BareField.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {
namespace {

class Grids : public BareField {
protected:
    const BoardRecords& board() const { return *field->board; }

    Ref<BlockerMobile> addBlocker(GridPoint point, std::string_view type) {
        const auto blocker = make<BlockerMobile>();
        blocker->setType(type);
        blocker->setPosition(point);
        field->blockers.set(point, blocker);
        return blocker;
    }
};

TEST_F(Grids, StandEachViewsRecordOnTheBoardOfTheLevelWhereTheViewStands) {
    const auto ball = addBall({2, 3}, 4);
    const auto blocker = addBlocker({5, 1}, ChipTypes::WRAPPER);
    // The marker is set in two grids, the blockers and the markers. The wrapper at {5, 1} is in
    // the blockers alone, so the board has no marker there.
    const auto marker = addBlocker({6, 6}, ChipTypes::MOVABLE_MARKER);
    field->markers.set({6, 6}, marker);
    const auto glass = make<GlassMobile>(2);
    glass->setPosition({0, 8});
    field->glasses.set({0, 8}, glass);

    EXPECT_EQ(field->board, BoardRecords::ofLevel());
    EXPECT_EQ(board().cell({2, 3}), &cell(2, 3).record());
    EXPECT_EQ(board().ball({2, 3}), &ball->record());
    EXPECT_EQ(board().blocker({5, 1}), &blocker->record());
    EXPECT_EQ(board().marker({6, 6}), &marker->record());
    EXPECT_EQ(board().glass({0, 8}), &glass->record());
    EXPECT_EQ(board().ball({2, 4}), nullptr);
    EXPECT_EQ(board().marker({5, 1}), nullptr);

    // The record is the view's own, not a copy: what the view changes the board reads.
    ball->setColorId(6);
    EXPECT_EQ(board().ball({2, 3})->colorId, 6);
}

TEST_F(Grids, MoveAndEmptyTheBoardsRecordsWithTheirViews) {
    const auto ball = addBall({2, 3});
    // A ball moves in two steps: its old point is emptied, then it is set at the new one.
    field->balls.set({2, 3}, nullptr);
    field->balls.set({2, 8}, ball);
    // Outside the field neither grid takes it.
    field->balls.set({9, 0}, ball);
    field->balls.set({-1, 2}, ball);

    EXPECT_EQ(board().ball({2, 3}), nullptr);
    EXPECT_EQ(board().ball({2, 8}), &ball->record());
    EXPECT_EQ((field->balls[{9, 0}]), nullptr);
    EXPECT_EQ(board().ball({9, 0}), nullptr);
}

TEST_F(Grids, CopyAWholeGridOfRecordsAsItStandsForTheRulesThatReadOne) {
    const auto first = addBall({0, 0});
    const auto last = addBall({8, 8});
    const auto blocker = addBlocker({4, 4}, ChipTypes::WRAPPER);
    const auto glass = make<GlassMobile>();
    // This glass is never given a position, yet the board finds it at {4, 4}: the point passed to
    // set() decides.
    field->glasses.set({4, 4}, glass);
    const Grid<Chip*> balls = board().balls();
    const Grid<const Cell*> cells = board().cells();
    // The copies above were taken before these changes. So balls still has the first ball at {0,
    // 0} and nothing at {3, 3}, while a new call to board().balls() finds it at {3, 3}. Only the
    // pointers are copied, so the entries are still the views' live records.
    field->balls.set({0, 0}, nullptr);
    field->balls.set({3, 3}, first);

    ASSERT_EQ(balls.size(), 9);
    EXPECT_EQ((balls[{0, 0}]), &first->record());
    EXPECT_EQ((balls[{8, 8}]), &last->record());
    EXPECT_EQ((balls[{3, 3}]), nullptr);
    EXPECT_EQ((board().balls()[{3, 3}]), &first->record());
    EXPECT_EQ((board().blockers()[{4, 4}]), &blocker->record());
    EXPECT_EQ((board().blockers()[{0, 0}]), nullptr);
    EXPECT_EQ((cells[{7, 2}]), &cell(7, 2).record());
    EXPECT_EQ((board().markers()[{4, 4}]), nullptr);
    EXPECT_EQ((board().glasses()[{4, 4}]), &glass->record());
}

TEST_F(Grids, LeaveEachViewItsRecordOnceTheFieldHasGone) {
    const auto ball = addBall({1, 1}, 3);
    // The cell is held by its own reference, because it can't be looked up through the grid once
    // the grids are dropped.
    const Ref<CellMobile> corner = &cell(1, 1);
    corner->setBlocking(true);
    field->dropGrids();

    EXPECT_EQ(board().size(), 0);
    EXPECT_EQ(board().ball({1, 1}), nullptr);
    EXPECT_EQ(board().cell({1, 1}), nullptr);
    EXPECT_EQ(ball->record().colorId, 3);
    EXPECT_TRUE(corner->blocking());
}

} // namespace
} // namespace skyrowan
