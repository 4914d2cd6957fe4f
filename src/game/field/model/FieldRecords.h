#pragma once

#include "game/board/Gravity.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

class Walls;
struct Cell;
struct Chip;
struct FieldGrids;

/// The records of a field's cells and of what stands on each, as the board's rules read them. Read again before each
/// question, since the chips move; the grids are written over rather than made anew.
struct FieldRecords {
    FieldRecords() = default;
    explicit FieldRecords(const FieldGrids& grids) { read(grids); }

    void read(const FieldGrids& grids);
    Gravity::Board gravity(const Walls* walls = nullptr) const { return {cells, balls, blockers, markers, walls}; }

    Grid<const Cell*> cells;
    Grid<const Chip*> balls;
    Grid<const Chip*> blockers;
    Grid<bool> markers;
};

} // namespace skyrowan
