/*
 * Turns raw touch events on the field into one bus message for each newly entered cell. Listening
 * starts with the level's field and stops through the scope, while the remembered cell survives a
 * stop and is forgotten only in `destroy`.
 */
#include "game/field/match/turn/FieldTouchHelper.h"

#include "engine/display/input/TouchEvent.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

void FieldTouchHelper::startTrackTouch() {
    if (const auto& field = context().level().field) {
        _layer = field->layerCells;
        _scope.listen(*field, TouchEvent::TOUCH, callback(this, &FieldTouchHelper::onTouch));
    }
}

void FieldTouchHelper::destroy() {
    stopTrackTouch();
    _lastCell.reset();
    _layer.reset();
}

void FieldTouchHelper::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(as<DisplayObject>(event.target()));
    const DisplayObject* hit = touch ? _layer->hitTest(touch->getLocation(_layer)) : nullptr;
    // The hit may be a child drawn inside a cell, so the search climbs the parents until it meets
    // a cell or runs out.
    while (hit && !is<CellMobile>(hit)) {
        hit = hit->parent();
    }
    const auto* cell = as<CellMobile>(hit);
    if (!cell || cell->position() == _lastCell) {
        return;
    }
    // The cell is remembered before the state is tested, so one entered while the field is busy is
    // not announced later unless another cell is touched in between.
    _lastCell = cell->position();
    if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
        context().bus().dispatch(GameEvents::TOUCHED_CELL_CHANGED, Value::box(*_lastCell));
    }
}

} // namespace skyrowan
