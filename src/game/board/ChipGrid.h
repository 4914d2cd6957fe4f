#pragma once

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// The records of whatever stands on each cell of a grid of the board's views, for the rules that read records alone.
/// Taken at every strike, so walked slot by slot.
template <typename Views>
Grid<Chip*> chipsOf(const Views& views) {
    Grid<Chip*> chips(views.size());
    for (std::size_t index = 0; index < views.area(); ++index) {
        if (auto* view = views.atIndex(index).get()) {
            chips.setAtIndex(index, &view->record());
        }
    }
    return chips;
}

/// The records of the cells of a grid of the cells' views.
template <typename Views>
Grid<const Cell*> cellsOf(const Views& views) {
    Grid<const Cell*> cells(views.size());
    for (std::size_t index = 0; index < views.area(); ++index) {
        if (const auto* view = views.atIndex(index).get()) {
            cells.setAtIndex(index, &view->record());
        }
    }
    return cells;
}

} // namespace skyrowan
