#pragma once

#include "engine/core/Callback.h"
#include "game/map/AnimationTriggerProperty.h"

namespace skyrowan {

/// The registry of the map's animation triggers.
// TODO(map): the triggers and their registry.
class MapAnimationBehaviourController {
public:
    static bool vaildateTrigger(const AnimationTriggerProperty* trigger) {
        return trigger && !trigger->type.empty() && !trigger->settings.isNull() && trigger->action &&
               !trigger->action->type.empty();
    }
    static void addTrigger(const std::string& /*type*/, const Value& /*settings*/, Callback<> /*action*/) {}
    static void removeTrigger(const std::string& /*type*/, const Callback<>& /*action*/) {}
};

} // namespace skyrowan
