/*
 * Creates triggers by type name and holds them in one static list for the whole program. Disabled
 * triggers stay in the list and can be activated again, whereas removal and reset disable them and
 * drop them.
 */
#include "game/animation/bones/triggers/MapAnimationBehaviourController.h"

#include "game/animation/bones/triggers/BaseTrigger.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::vector<Ref<BaseTrigger>>& triggers() {
    static std::vector<Ref<BaseTrigger>> live;
    return live;
}

Ref<BaseTrigger> createTrigger(std::string_view type) {
    if (type == TriggerOnMapDecorationCreated::TYPE) {
        return make<TriggerOnMapDecorationCreated>();
    }
    return type == TriggerLevelComplete::TYPE ? make<TriggerLevelComplete>() : nullptr;
}

} // namespace

bool MapAnimationBehaviourController::vaildateTrigger(const AnimationTriggerProperty* trigger) {
    // The animation name and the view path are not checked, only what is needed to create the
    // trigger and choose its action.
    return trigger && !trigger->type.empty() && !trigger->settings.isNull() && trigger->action &&
           !trigger->action->type.empty();
}

void MapAnimationBehaviourController::addTrigger(const std::string& type, const Value& settings, Callback<> action) {
    if (const Ref<BaseTrigger> trigger = createTrigger(type)) {
        // Settings must come before activation, because they decide which event a trigger listens
        // to.
        trigger->setSettings(settings);
        trigger->setOnAction(std::move(action));
        trigger->activate();
        triggers().push_back(trigger);
    }
}

void MapAnimationBehaviourController::removeTrigger(const std::string& type, const Callback<>& action) {
    // The action must equal the one given to addTrigger; the type alone does not identify a
    // trigger.
    const auto isIt = [&](const auto& trigger) { return trigger->type() == type && trigger->onAction() == action; };
    if (const auto found = std::ranges::find_if(triggers(), isIt); found != triggers().end()) {
        (*found)->disable();
        triggers().erase(found);
    }
}

void MapAnimationBehaviourController::activate() {
    for (const auto& trigger : triggers()) {
        trigger->activate();
    }
}

void MapAnimationBehaviourController::disable() {
    for (const auto& trigger : triggers()) {
        trigger->disable();
    }
}

void MapAnimationBehaviourController::reset() {
    // Disabling first ends listening and waiting runs even if a trigger is still referenced
    // elsewhere.
    disable();
    triggers().clear();
}

} // namespace skyrowan
