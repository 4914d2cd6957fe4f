#include "game/field/blockers/StaticBorderController.h"

#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/GVars.h"

namespace skyrowan {

bool StaticBorderController::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    const auto& field = GVars::field();
    return field && field->walls.isSwapBlocked(first, second, canMatch);
}

bool StaticBorderController::checkBottomCell(GridPoint from) const {
    return GVars::field()->walls.isOpenBelow(from);
}

bool StaticBorderController::canSlide(GridPoint from, GridPoint side) const {
    return GVars::field()->walls.canSlide(from, side);
}

bool StaticBorderController::checkPriorityFromTop(GridPoint cell) const {
    const auto& cells = GVars::field()->cells;
    while (cells[cell] && cells[cell]->isFree()) {
        cell = cell.above();
    }
    return !isSwapBlocked(cell, cell.below());
}

} // namespace skyrowan
