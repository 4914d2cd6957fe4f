/*
 * Checks single cells on a field that the tests furnish piece by piece: which cells chips can
 * reach, how a claim on a cell ends, how a cell draws itself and its drop exit, and what a map
 * symbol puts in it. Blockers, teleports and spawn points are laid first, and the cell is then
 * asked directly, with no turn running. Row 8 is the top of the field and row 0 the bottom, so
 * chips come down from {x, 8}.
 */
#include "game/board/MapCells.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/model/BareField.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/field/model/FieldObjectFactory.h"

namespace skyrowan {
namespace {

class Cells : public BareField {
protected:
    /// The cell's record as the board makes it where the map stacks that symbol alone, and what the symbol places.
    FieldObject build(std::string_view symbol, GridPoint point = {}) {
        // The record is rewritten before the factory is called, as the factory is handed this same
        // cell. The 4 is the colour for symbols that name none.
        field->cells[point]->record() = MapCells::cellOf(point, {std::string(symbol)}, false);
        return FieldObjectFactory::getChipByMapSymbol(symbol, 4, field->cells[point]);
    }

    // The blocker is only entered in the grid; it gets no position and no layer, so it counts for
    // the rules without being shown.
    void addBlocker(GridPoint point, std::string_view type) {
        const auto blocker = make<BlockerMobile>();
        blocker->setType(type);
        field->blockers.set(point, blocker);
    }

    // Both ends must be set: the entrance learns where chips go, and the exit learns where they
    // come from.
    void link(GridPoint from, GridPoint to) {
        field->cells[from]->setTeleportIn({to, false});
        field->cells[to]->setTeleportOut({from, false});
    }

    void feedColumns(std::initializer_list<int> columns) {
        for (const int x : columns) {
            field->cells[{x, 8}]->record().isCreationCell = true;
        }
    }
};

TEST_F(Cells, AreReachedFromASpawnPointOrAChipUpToTheFirstBlocker) {
    addBlocker({1, 4}, ChipTypes::WRAPPER);
    addBlocker({2, 4}, ChipTypes::NET_MOVABLE);
    addBall({3, 4});
    addBall({4, 4})->setBlocked(true);
    // Column 3 is left unfed, so its ball at {3, 4} is the only source there: it reaches down to
    // {3, 0} but not up to {3, 5}.
    feedColumns({0, 1, 2, 4});

    EXPECT_TRUE(cell(0, 0).accessible());
    EXPECT_TRUE(cell(1, 5).accessible());
    EXPECT_FALSE(cell(1, 3).accessible());
    EXPECT_TRUE(cell(2, 3).accessible());
    EXPECT_TRUE(cell(2, 4).isFree() && cell(2, 4).isSwapBlocked());
    EXPECT_TRUE(cell(3, 0).accessible());
    EXPECT_FALSE(cell(3, 5).accessible());
    EXPECT_FALSE(cell(4, 3).accessible());
}

TEST_F(Cells, AreReachedThroughTeleportsGapsAndSpawningHoles) {
    link({0, 0}, {1, 5});
    addBlocker({2, 8}, ChipTypes::WHOLE);
    link({2, 8}, {2, 7});
    addBlocker({3, 0}, ChipTypes::NET);
    link({3, 0}, {4, 5});
    const FieldObject hole = build("S", {5, 5});
    field->blockers.set({5, 5}, hole.blocker);
    // Column 1 is fed only through the exit at {1, 5}, which serves the cells below it and not {1,
    // 6}. Column 5 is not fed here either; its chips come from the spawning hole itself.
    feedColumns({0, 2, 3});

    EXPECT_TRUE(cell(1, 0).accessible());
    EXPECT_FALSE(cell(1, 6).accessible());
    EXPECT_TRUE(cell(2, 0).accessible());
    EXPECT_FALSE(cell(4, 5).accessible()) << "its entrance lies under a net";
    EXPECT_TRUE(cell(5, 5).isBlocked() && cell(5, 4).accessible());
}

TEST_F(Cells, ALoopOfTeleportsEndsTheWalk) {
    link({0, 0}, {1, 5});
    link({1, 0}, {0, 5});
    // From {0, 2} the way up leads to the exit {0, 5}, its entrance {1, 0}, the exit {1, 5}, its
    // entrance {0, 0} and back to {0, 2}, with no source on it.
    EXPECT_FALSE(cell(0, 2).accessible());
    // This ball stands above the exit {1, 5}, outside the ring, and still makes the cells in the
    // ring reachable.
    addBall({1, 8});
    EXPECT_TRUE(cell(0, 2).accessible());
}

TEST_F(Cells, AClaimLapsesWhenItsBallLeavesTheGrid) {
    const auto ball = addBall({1, 1});
    EXPECT_FALSE(cell(1, 1).isClaimed()) << "a ball that stands is no claim";
    cell(1, 1).setClaimed(true);
    EXPECT_EQ(cell(1, 1).pretendent(), ball);
    EXPECT_TRUE(cell(1, 1).isClaimed());
    ball->destroy();
    EXPECT_FALSE(cell(1, 1).pretendent());
    EXPECT_FALSE(cell(1, 1).isClaimed());
}

// A chip on its way through a cell, or just spawned for it, feeds the cells below until it has gone on.
TEST_F(Cells, AChipPassingThroughFeedsTheCellsBelow) {
    EXPECT_FALSE(cell(2, 0).accessible());
    // No column is fed in this test, so the temporary chip is the only possible source, and
    // setting it to 0 takes that source away.
    cell(2, 3).setTempChip(7);
    EXPECT_TRUE(cell(2, 0).accessible());
    EXPECT_FALSE(cell(2, 4).accessible());
    cell(2, 3).setTempChip(0);
    EXPECT_FALSE(cell(2, 0).accessible());
}

TEST_F(Cells, HolesHideAndTheFirstCornerMeasuresTheOutline) {
    addBlocker({0, 0}, ChipTypes::WHOLE);
    cell(0, 0).updateView();
    cell(0, 4).updateView();
    EXPECT_FALSE(cell(0, 0).visible());
    EXPECT_EQ(CellMobile::verticalStrokeWidth(), 0);
    // {0, 4} lies on a straight stretch of the field's edge and measures nothing. {0, 1} has that
    // edge beside it and the hole beneath it, which makes the corner.
    cell(0, 1).updateView();
    EXPECT_EQ(CellMobile::verticalStrokeWidth(), 6);
    EXPECT_EQ(CellMobile::horizontalStrokeHeight(), 8);
}

TEST_F(Cells, ADropExitHangsUnderItsCellAndSpringsBack) {
    build("r", {1, 0});
    cell(1, 0).showDropExit();
    ASSERT_TRUE(cell(1, 0).removeCell());
    ASSERT_EQ(field->layerForeground->numChildren(), 2) << "shown once";
    const Ref decoration = field->layerForeground->getChildAt(1);
    EXPECT_EQ(field->layerForeground->getChildAt(0)->bounds(), (Rectangle{109, 720, 21, 10}));
    EXPECT_EQ(decoration->bounds(), (Rectangle{80, 720, 80, 20}));

    cell(1, 0).animateDropArrowDecoration();
    wait(0.4);
    EXPECT_NEAR(decoration->height(), 14, 0.3);
    wait(0.5);
    EXPECT_EQ(decoration->height(), 20);
}

TEST_F(Cells, SymbolsFillTheirSlots) {
    for (const char* symbol : {"b0", "b", "h", "lp", " b1", ""}) {
        EXPECT_EQ(build(symbol).ball->colorId(), 4) << symbol;
    }
    for (const char* symbol : {"e", "sr0", "src3", "xsrx"}) {
        EXPECT_FALSE(build(symbol).ball) << symbol;
    }
    // A symbol with a colour of its own keeps it; the 4 passed by build() is used only where there
    // is none, as for "b0".
    EXPECT_EQ(build("b2").ball->colorId(), 2);

    // What the holes make of their cells' records is the board's (`MapCells`).
    const FieldObject spawning = build("S", {3, 3});
    EXPECT_EQ(spawning.blocker->type(), ChipTypes::WHOLE);
    EXPECT_EQ(spawning.customCreation->position(), (GridPoint{3, 3}));
}

} // namespace
} // namespace skyrowan
