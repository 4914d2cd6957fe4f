#pragma once

#include "engine/core/Callback.h"
#include "game/animation/bones/triggers/AnimationTriggerProperty.h"

#include <string>

namespace skyrowan {

/// The registry of the map's animation triggers.
class MapAnimationBehaviourController {
public:
    MapAnimationBehaviourController() = delete;

    static bool vaildateTrigger(const AnimationTriggerProperty* trigger);
    /// An unknown type registers nothing.
    static void addTrigger(const std::string& type, const Value& settings, Callback<> action);
    /// Removes the first of that type and action.
    static void removeTrigger(const std::string& type, const Callback<>& action);

    // These act on all triggers.
    static void activate();
    static void disable();
    static void reset();
};

} // namespace skyrowan
