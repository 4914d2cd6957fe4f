#include "game/field/features/TransporterController.h"

#include "engine/time/Clock.h"
#include "game/field/features/TransporterFactory.h"
#include "game/field/features/TransporterLine.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/QueueEvent.h"
#include "game/shell/sound/SoundManager.h"

namespace skyrowan {

void TransporterController::construct(EventDispatcher& actionTarget) {
    Object::construct();
    _target = &actionTarget;
    actionTarget.removeEventListeners(QueueEvent::TRANSPORTER_START);
    _scope.listen(actionTarget, QueueEvent::TRANSPORTER_START, callback(this, &TransporterController::moveBalls));
    _factory = make<TransporterFactory>();
}

std::string TransporterController::getTransPartID(const std::vector<std::string>& symbols) {
    for (const std::string& symbol : symbols) {
        if (symbol.starts_with(PREF) && symbol.find(SEPARATOR) != std::string::npos) {
            return symbol;
        }
    }
    return "";
}

std::pair<std::string, int> TransporterController::readPart(std::string_view symbol) {
    const std::size_t separator = symbol.find(SEPARATOR);
    if (separator == std::string_view::npos) {
        return {std::string(symbol), -1};
    }
    return {std::string(symbol.substr(0, separator)), toInt32(parseInt(std::string(symbol.substr(separator + 1))))};
}

void TransporterController::addPart(GridPoint cell, std::string_view symbol) {
    const auto [id, index] = readPart(symbol);
    auto& line = _lines[id];
    if (!line) {
        line = make<TransporterLine>(_factory.get());
    }
    line->addPart(index, cell);
}

void TransporterController::initCellsView(FieldMobile* field, const Value& level) {
    _field = field;
    for (const auto& [id, line] : _lines) {
        line->initCellsView(*field);
    }
    _runCounter = START_MOVE_COUNT;
    if (level.has(MOVE_COUNT_ID)) {
        _moveInterval = level[MOVE_COUNT_ID].toInt();
    }
}

void TransporterController::update(FieldMobile* field) {
    _field = field;
}

void TransporterController::moveBalls() {
    if (_isMoving) {
        return;
    }
    FieldMobile* field = _field.get();
    if (_lines.empty() || !field) {
        _target->dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    if (++_runCounter < _moveInterval) {
        _target->dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    _runCounter = START_MOVE_COUNT;
    _isMoving = true;
    SoundManager::playSound("sound_transporter_factory");
    for (const auto& [id, line] : _lines) {
        line->move(*field);
    }
    // The field's teardown cancels this with the controller, so no answer reaches the next level.
    _pending.hold(Clock::main().delayCall(callback(this, &TransporterController::onMoved), REPLY_DELAY));
}

void TransporterController::onMoved() {
    _isMoving = false;
    _target->dispatch(QueueEvent::ACTION_COMPLETE);
}

void TransporterController::clear() {
    for (const auto& [id, line] : _lines) {
        line->destroy();
    }
    _lines.clear();
    _pending.cancel();
    _isMoving = false;
    _runCounter = START_MOVE_COUNT;
    _moveInterval = 0;
}

void TransporterController::destroy() {
    clear();
    _scope.cancel();
    _field = nullptr;
}

} // namespace skyrowan
