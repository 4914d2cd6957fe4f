#include "game/field/model/FieldRecords.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/FieldGrids.h"

namespace skyrowan {

namespace {

template <class View>
const auto* recordOf(const Ref<View>& view) {
    return view ? &view->record() : nullptr;
}

} // namespace

void FieldRecords::read(const FieldGrids& grids) {
    const int size = grids.cells.size();
    if (cells.size() != size) {
        cells = Grid<const Cell*>(size);
        balls = Grid<const Chip*>(size);
        blockers = Grid<const Chip*>(size);
        markers = Grid<bool>(size);
    }
    for (const GridPoint point : grids.cells.points()) {
        cells.set(point, recordOf(grids.cells[point]));
        balls.set(point, recordOf(grids.balls[point]));
        blockers.set(point, recordOf(grids.blockers[point]));
        markers.set(point, grids.markers[point] != nullptr);
    }
}

} // namespace skyrowan
