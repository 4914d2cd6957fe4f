#pragma once

#include "engine/core/Ref.h"
#include "game/board/BoardRecords.h"
#include "game/board/Walls.h"
#include "game/field/model/ViewGrid.h"
#include "game/records/levelfiles/Grid.h"

#include <memory>
#include <vector>

namespace skyrowan {

class BallMobile;
class BlockerMobile;
class CellMobile;
class CreationCellMobile;
class GameChip;
class GlassMobile;
class StaticBorder;

/// Where the views of what stands on a field stand, following the board's records (`BoardRecords`): the board makes
/// the cells' records and each cell's view shows its own, and a grid of the chips' views sets the board's grid of their
/// records as it is set.
struct FieldGrids {
    /// Each shows the record that the board made on the same cell.
    using CellViews = Grid<Ref<CellMobile>>;
    using BallViews = ViewGrid<BallMobile, &BoardRecords::setBall>;
    using BlockerViews = ViewGrid<BlockerMobile, &BoardRecords::setBlocker>;
    using MarkerViews = ViewGrid<GameChip, &BoardRecords::setMarker>;
    using GlassViews = ViewGrid<GlassMobile, &BoardRecords::setGlass>;

    FieldGrids() = default;
    FieldGrids(const FieldGrids&) = delete;
    FieldGrids& operator=(const FieldGrids&) = delete;

    /// Makes every grid new and empty, on the board of the level in play, which is made new and empty with them.
    void initTopLists(int size) {
        board = BoardRecords::ofLevel();
        board->reset(size);
        makeGrids(size);
    }
    /// Empties every grid and the board that they follow, as the field goes.
    void dropGrids() {
        if (board) {
            board->reset(0);
        }
        makeGrids(0);
    }

    /// The board whose records the grids of views follow.
    std::shared_ptr<BoardRecords> board;
    CellViews cells;
    BallViews balls;
    BlockerViews blockers;
    /// Movable markers that stand on a blocker.
    MarkerViews markers;
    GlassViews glasses;
    Grid<Ref<StaticBorder>> staticBorders;
    /// The sides that those close, which the board's rules read.
    Walls walls;
    /// The spawn point above each column; empty where there is none.
    std::vector<Ref<CreationCellMobile>> creationCells;
    /// The spawn points inside the field.
    std::vector<Ref<CreationCellMobile>> creationCellsCustom;

private:
    void makeGrids(int size) {
        cells = CellViews(size);
        balls = BallViews(size, board);
        blockers = BlockerViews(size, board);
        markers = MarkerViews(size, board);
        glasses = GlassViews(size, board);
        staticBorders = Grid<Ref<StaticBorder>>(size);
        walls = Walls(size);
        creationCells.assign(static_cast<std::size_t>(size), nullptr);
        creationCellsCustom.clear();
    }
};

} // namespace skyrowan
