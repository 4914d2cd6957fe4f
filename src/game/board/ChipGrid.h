#pragma once

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// The records of whatever stands on each cell of a grid of the board's views, for the rules that read records alone.
template <typename Views>
Grid<Chip*> chipsOf(const Views& views) {
    Grid<Chip*> chips(views.size());
    for (const GridPoint cell : views.points()) {
        if (auto* view = views[cell].get()) {
            chips.set(cell, &view->record());
        }
    }
    return chips;
}

/// The records of the cells of a grid of the cells' views.
template <typename Views>
Grid<const Cell*> cellsOf(const Views& views) {
    Grid<const Cell*> cells(views.size());
    for (const GridPoint cell : views.points()) {
        if (const auto* view = views[cell].get()) {
            cells.set(cell, &view->record());
        }
    }
    return cells;
}

} // namespace skyrowan
