#pragma once

#include "engine/core/Ref.h"
#include "game/board/Walls.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class BlockerMobile;
class CellMobile;
class CreationCellMobile;
class GameChip;
class GlassMobile;
class StaticBorder;

/// The one record of what stands where on a field.
struct FieldGrids {
    /// Makes every grid new and empty.
    void initTopLists(int size) {
        cells = Grid<Ref<CellMobile>>(size);
        balls = Grid<Ref<BallMobile>>(size);
        blockers = Grid<Ref<BlockerMobile>>(size);
        markers = Grid<Ref<GameChip>>(size);
        glasses = Grid<Ref<GlassMobile>>(size);
        staticBorders = Grid<Ref<StaticBorder>>(size);
        walls = Walls(size);
        creationCells.assign(static_cast<std::size_t>(size), nullptr);
        creationCellsCustom.clear();
    }

    Grid<Ref<CellMobile>> cells;
    Grid<Ref<BallMobile>> balls;
    Grid<Ref<BlockerMobile>> blockers;
    /// Movable markers that stand on a blocker.
    Grid<Ref<GameChip>> markers;
    Grid<Ref<GlassMobile>> glasses;
    Grid<Ref<StaticBorder>> staticBorders;
    /// The sides that those close, which the board's rules read.
    Walls walls;
    /// The spawn point above each column; empty where there is none.
    std::vector<Ref<CreationCellMobile>> creationCells;
    /// The spawn points inside the field.
    std::vector<Ref<CreationCellMobile>> creationCellsCustom;
};

} // namespace skyrowan
