/*
 * Waits for map events and runs an action when a level number passes a rule. An event goes from
 * the dispatcher to onEvent, which finds the level, then through test to doAction, which starts
 * the delay. The listening and the waiting timer share one scope, so disable ends both.
 */
#include "game/animation/bones/triggers/BaseTrigger.h"

#include "engine/time/Timer.h"
#include "game/animation/bones/triggers/MapBehaviourDispatcher.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

void BaseTrigger::parseSettings(const Value& settings) {
    // A negative delay becomes 0.
    _delay = std::max<Milliseconds>(0, settings["actionDelayMs"].valueOr(_delay).to<Milliseconds>());
}

void BaseTrigger::doAction() {
    if (_action) {
        _scope.hold(Timer::after(_delay, _action));
    }
}

void ComparsionTrigger::parseSettings(const Value& settings) {
    BaseTrigger::parseSettings(settings);
    _rule = settings["comparsionRule"].valueOr(_rule).toString();
}

bool ComparsionTrigger::compare(int target, int actual) const {
    const std::pair<std::string_view, bool> outcomes[] = {
        {"=", target == actual},  {"<", target < actual},   {">", target > actual},
        {"<=", target <= actual}, {">=", target >= actual}, {"!=", target != actual},
    };
    // With target 5 and actual 7, the rules "<", "<=" and "!=" hold. An unknown rule matches no
    // row and so never fires.
    return std::ranges::count(outcomes, std::pair<std::string_view, bool>(_rule, true)) > 0;
}

void TriggerLevelComplete::activate() {
    // Without this, a second activation would listen twice.
    disable();
    // The event is chosen here, so a later change of isNew counts only from the next activation.
    _scope.listen(context().one<MapBehaviourDispatcher>(), event(), callback(this, &TriggerLevelComplete::onEvent));
}

void TriggerLevelComplete::parseSettings(const Value& settings) {
    ComparsionTrigger::parseSettings(settings);
    _targetLevelId = settings["targetLevelId"].valueOr(_targetLevelId).toInt();
    _isNew = settings["isNew"].valueOr(_isNew).toBool();
}

EventName TriggerLevelComplete::event() const {
    return _isNew ? BehaviourEvent::NEW_LEVEL_COMPLETE : BehaviourEvent::LEVEL_COMPLETE;
}

void TriggerLevelComplete::onEvent(const Value& data) {
    // An event without a level is ignored, not taken as level 0.
    if (const Value level = data[BehaviourEvent::FIELD_LEVEL_ID]; !level.isNull()) {
        test(level.toInt());
    }
}

void TriggerLevelComplete::test(int levelId) {
    if (compare(_targetLevelId, levelId)) {
        doAction();
    }
}

EventName TriggerOnMapDecorationCreated::event() const {
    return BehaviourEvent::ON_MAP_DECORATION_CREATED;
}

void TriggerOnMapDecorationCreated::onEvent(const Value&) {
    test(WinProgress::getLastWinLevelId(context().flags().realm));
}

} // namespace skyrowan
