/*
 * Passes questions about walls to the current field's `walls`, and looks up a column for the
 * nearest occupant itself.
 */
#include "game/field/blockers/StaticBorderController.h"

#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

bool StaticBorderController::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    const auto& field = context().level().field;
    // Without a field no swap is blocked; the other questions need a field to be there.
    return field && field->walls.isSwapBlocked(first, second, canMatch);
}

bool StaticBorderController::checkBottomCell(GridPoint from) const {
    return context().level().field->walls.isOpenBelow(from);
}

bool StaticBorderController::canSlide(GridPoint from, GridPoint side) const {
    return context().level().field->walls.canSlide(from, side);
}

bool StaticBorderController::checkPriorityFromTop(GridPoint cell) const {
    const auto& cells = context().level().field->cells;
    // Climbs past free cells and stops at the first that is occupied or does not exist.
    while (cells[cell] && cells[cell]->isFree()) {
        cell = cell.above();
    }
    return !isSwapBlocked(cell, cell.below());
}

} // namespace skyrowan
