/*
 * Connects the conveyor rules with what the field shows. The map's parts go both to `_conveyors`,
 * which knows the cells, and to `_lines`, which draws them; `initCellsView` then draws the
 * segments and starts the rules. Each step event leads to `moveBalls`, and a move that begins
 * there comes back through `sound`, `carry` and `answer`.
 */
#include "game/field/features/TransporterController.h"

#include "game/field/features/TransporterFactory.h"
#include "game/field/features/TransporterLine.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/session/QueueEvent.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

void TransporterController::construct(EventDispatcher& actionTarget) {
    Object::construct();
    // Held as a plain pointer, so the dispatcher must outlive its use here.
    _target = &actionTarget;
    actionTarget.removeEventListeners(QueueEvent::TRANSPORTER_START);
    _scope.listen(actionTarget, QueueEvent::TRANSPORTER_START, callback(this, &TransporterController::moveBalls));
    _factory = make<TransporterFactory>();
}

void TransporterController::addPart(GridPoint cell, std::string_view symbol) {
    _conveyors.addPart(cell, symbol);
    auto& line = _lines[Conveyors::readPart(symbol).first];
    if (!line) {
        line = make<TransporterLine>(_factory.get());
    }
}

void TransporterController::initCellsView(FieldMobile* field, const Value& level) {
    _field = field;
    for (const auto& [id, line] : _lines) {
        // The lookup relies on `addPart`, which enters each id in both maps.
        line->initCellsView(*field, _conveyors.lines().find(id)->second);
    }
    const std::string interval(Conveyors::MOVE_COUNT_ID);
    _conveyors.start(level.has(interval) ? level[interval].toInt() : 0);
}

void TransporterController::update(FieldMobile* field) {
    _field = field;
}

void TransporterController::moveBalls() {
    // A repeated request during a move gets no answer of its own, while one that finds nothing to
    // move is answered at once so that the queue goes on.
    if (_conveyors.moving()) {
        return;
    }
    FieldMobile* field = _field.get();
    if (!field || _conveyors.pass() == Conveyors::Pass::STILL) {
        _target->dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    _conveyors.move(field->timeline(), _mainClock, *this);
}

void TransporterController::sound() {
    context().get<Sounds>().playSound("sound_transporter_factory");
}

std::vector<std::shared_ptr<Conveyors::Carried>>
TransporterController::carry(const std::vector<Conveyors::Step>& steps) {
    FieldMobile& field = *_field;
    // All chips are read before any is written, because one step's target can be the next one's
    // source. With steps A to B and B to C, a single pass would put A's chip on B and then carry
    // it on to C.
    std::vector<Ref<BallMobile>> chips;
    for (const Conveyors::Step& step : steps) {
        chips.push_back(field.balls[step.from]);
    }
    std::vector<std::shared_ptr<Conveyors::Carried>> carried;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Conveyors::Step& step = steps[index];
        BallMobile* chip = chips[index];
        field.balls.set(step.to, chip);
        if (chip) {
            chip->setPosition(step.to);
        }
        // An empty place yields null, so that the result keeps the order and length of `steps`.
        carried.push_back(chip ? TransporterLine::carried(field, *chip, step) : nullptr);
    }
    return carried;
}

void TransporterController::answer() {
    _target->dispatch(QueueEvent::ACTION_COMPLETE);
}

void TransporterController::clear() {
    for (const auto& [id, line] : _lines) {
        line->destroy();
    }
    _lines.clear();
    _conveyors.clear();
    _mainClock.cancelAll();
}

void TransporterController::destroy() {
    clear();
    _scope.cancel();
    _field = nullptr;
}

} // namespace skyrowan
