#pragma once

#include "engine/core/Event.h"
#include "engine/display/input/Touch.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// Bubbles up from the object that a finger acted on, with all fingers that are on the screen.
class TouchEvent : public Event {
public:
    static constexpr auto TOUCH = EventName{"touch"};

    explicit TouchEvent(std::vector<Ref<Touch>> touches);
    TouchEvent(Ref<Touch> touch, bool bubbles) : Event(TOUCH, {}, bubbles), _touches{std::move(touch)} {}

    const std::vector<Ref<Touch>>& touches() const { return _touches; }
    /// The touches on an object or inside it, in one phase or in any.
    std::vector<Ref<Touch>> getTouches(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    /// The first of them, or none.
    Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    /// True when a touch that has not ended is on the object.
    bool interactsWith(const DisplayObject* object) const;

private:
    std::vector<Ref<Touch>> _touches;
};

} // namespace skyrowan
