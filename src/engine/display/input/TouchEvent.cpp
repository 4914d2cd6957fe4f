/*
 * Filters the touches that an event carries by object and phase; the single-touch and interaction
 * queries both build on the same filtered list, which keeps the order of the event's touches.
 */
#include "engine/display/input/TouchEvent.h"

#include <algorithm>

namespace skyrowan {

TouchEvent::TouchEvent(std::vector<Ref<Touch>> touches) : Event(TOUCH, {}, true), _touches(std::move(touches)) {}

std::vector<Ref<Touch>> TouchEvent::getTouches(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    std::vector<Ref<Touch>> found;
    std::ranges::copy_if(_touches, std::back_inserter(found), [&](const Touch* touch) {
        return (!phase || touch->phase() == *phase) && touch->isTouching(object);
    });
    return found;
}

Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    const std::vector<Ref<Touch>> found = getTouches(object, phase);
    // The local list dies here, but the event's own list still holds the touch, so the pointer
    // stays good while the event lives.
    return found.empty() ? nullptr : found.front().get();
}

bool TouchEvent::interactsWith(const DisplayObject* object) const {
    return std::ranges::any_of(getTouches(object),
                               [](const Touch* touch) { return touch->phase() != TouchPhase::Ended; });
}

} // namespace skyrowan
