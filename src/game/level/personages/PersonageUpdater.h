#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class UIElement;

/// Points a view's animation element at the assets of one helper or boss.
class PersonageUpdater {
public:
    PersonageUpdater() = delete;

    /// The index counts from 1, and stops at the ends of the entry's lists. Does nothing outside a level.
    static void update(const UIElement* uiElement, const Value& animationConfig, int personageIndex);
};

} // namespace skyrowan
