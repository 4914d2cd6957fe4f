#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class UIElement;

/// Points a view's animation element at the assets of one helper or boss.
class PersonageUpdater {
public:
    PersonageUpdater() = delete;

    /// The index counts from 1, and stops at the ends of the entry's lists. Does nothing outside a level.
    static void update(const UIElement* uiElement, const Value& animationConfig, int personageIndex);
    /// Points the element at the current level's boss; nothing outside a level.
    static void updateBoss(const UIElement* uiElement);
    /// Fills "{0}" of the element's loading picture with the skeleton's suffix; a picture whose name does not change,
    /// or that stands in no dialog view, stays.
    static void updatePlaceholder(const UIElement& uiElement, const std::string& skeletonSuffix);
};

} // namespace skyrowan
