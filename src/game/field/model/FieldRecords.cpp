/*
 * Answers the board rules' questions about a point from the field's grids at the moment of asking,
 * and keeps no copy. Cells and balls come through the board, which may be null and then reads as
 * empty, while blockers and markers are read from the views' own slots.
 */
#include "game/field/model/FieldRecords.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/model/FieldGrids.h"

namespace skyrowan {

namespace {

template <class View>
const auto* recordOf(const Ref<View>& view) {
    return view ? &view->record() : nullptr;
}

} // namespace

const Cell* FieldRecords::cell(GridPoint point) const {
    return _grids.board ? _grids.board->cell(point) : nullptr;
}

const Chip* FieldRecords::ball(GridPoint point) const {
    return _grids.board ? _grids.board->ball(point) : nullptr;
}

const Chip* FieldRecords::blocker(GridPoint point) const {
    return recordOf(_grids.blockers[point]);
}

// Needs both a board and a cell at the point, as it returns a reference and has no null to answer
// with.
Cell& FieldRecords::cellRecord(GridPoint point) {
    return *_grids.board->cell(point);
}

std::uint64_t FieldRecords::ballId(GridPoint point) const {
    const Chip* ball = FieldRecords::ball(point);
    return ball ? ball->chipId : 0;
}

bool FieldRecords::marker(GridPoint point) const {
    return _grids.markers[point] != nullptr;
}

} // namespace skyrowan
