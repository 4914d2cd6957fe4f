#include "game/field/blockers/StaticBorderController.h"

#include "game/field/blockers/StaticBorder.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "game/session/GVars.h"

namespace skyrowan {

namespace {

unsigned sidesAt(GridPoint cell) {
    const auto& walls = GVars::field()->staticBorders[cell];
    return walls ? walls->sides() : 0;
}

} // namespace

bool StaticBorderController::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    const auto& field = GVars::field();
    if (!field || !field->staticBorders.contains(first) || !field->staticBorders.contains(second)) {
        return false;
    }
    if (first.x >= second.x && first.y >= second.y) {
        std::swap(first, second);
    }
    const bool isVertical = first.x == second.x;
    const auto blocks = [canMatch](unsigned sides) { return !canMatch || !(sides & StaticBorderID::MATCH); };
    if (sidesAt(first) & (isVertical ? StaticBorderID::UP : StaticBorderID::RIGHT)) {
        return blocks(sidesAt(first));
    }
    return (sidesAt(second) & (isVertical ? StaticBorderID::DOWN : StaticBorderID::LEFT)) && blocks(sidesAt(second));
}

bool StaticBorderController::checkBottomCell(GridPoint from) const {
    return !(sidesAt(from) & StaticBorderID::DOWN) && !(sidesAt(from.below()) & StaticBorderID::UP);
}

bool StaticBorderController::canSlide(GridPoint from, GridPoint side) const {
    const auto isOpenVia = [&](GridPoint via) {
        return !isSwapBlocked(from, via) && !isSwapBlocked(via, side.below());
    };
    return isOpenVia(from.below()) || isOpenVia(side);
}

bool StaticBorderController::checkPriorityFromTop(GridPoint cell) const {
    const auto& cells = GVars::field()->cells;
    while (cells[cell] && cells[cell]->isFree()) {
        cell = cell.above();
    }
    return !isSwapBlocked(cell, cell.below());
}

} // namespace skyrowan
