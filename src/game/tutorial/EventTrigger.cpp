#include "game/tutorial/EventTrigger.h"

#include "engine/core/Event.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/tutorial/TutorialStepData.h"

#include <algorithm>

namespace skyrowan {

void EventTrigger::describe(Members<EventTrigger>& members) {
    members.field("events", &EventTrigger::events);
    members.field("stepId", &EventTrigger::stepId);
    members.field("showDialog", &EventTrigger::showDialog);
}

void EventTrigger::charge(Handler handler, int levelId, const std::string& realm,
                          const std::optional<std::string>& place) {
    if (isBlank()) {
        return;
    }
    _position = 0;
    _handler = std::move(handler);
    _levelId = levelId;
    _realm = realm;
    _place = place;
    _data = {};
    const auto listener = callback(this, &EventTrigger::onEvent);
    for (const std::string& entry : events) {
        for (const std::string& name : namesOf(entry)) {
            context().bus().addEventListener(EventName::of(name), listener);
        }
    }
}

void EventTrigger::onEvent(Event& event) {
    _data = {};
    if (isBlank()) {
        return;
    }
    const int last = static_cast<int>(events.size()) - 1;
    const std::vector<std::string> awaited = namesOf(events[std::min(_position, last)]);
    if (awaited.empty() || !passesFilters()) {
        return;
    }
    _data = event.data();
    if (std::ranges::count(awaited, event.name().text()) == 0) {
        return;
    }
    _position = std::min(_position + 1, last + 1);
    if (_handler && isTriggered()) {
        _handler(this, stepId);
    }
}

bool EventTrigger::passesFilters() const {
    if (!_realm.empty() && _realm != TutorialStepData::REALM_ANY && _realm != context().flags().realm) {
        return false;
    }
    if (_levelId == -1) {
        return true;
    }
    if (_levelId < 0) {
        return false;
    }
    int lastAvailable = LevelHelper::getLastAvailableLevelId(context().flags().realm);
    const bool isOnLevel =
        MobileRoot::isInGameState() && !context().flags().isBonusLevel && !context().flags().isOptionalLevel;
    if (isOnLevel && _place == TutorialStepData::PLACE_GAME && lastAvailable != _levelId) {
        return false;
    }
    if (lastAvailable == 0 && context().flags().currentLevel) {
        lastAvailable = context().flags().currentLevel->id();
    }
    return lastAvailable >= _levelId;
}

std::vector<std::string> EventTrigger::namesOf(const std::string& entry) {
    return TutorialStepData::pathsOf(entry);
}

} // namespace skyrowan
