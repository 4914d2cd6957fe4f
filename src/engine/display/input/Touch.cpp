/*
 * Answers where a touch is and what it lies on, from a chain recorded when its target is set: the
 * target first, then each parent up to the root. Locations are kept in global coordinates and
 * converted only on request.
 */
#include "engine/display/input/Touch.h"

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

namespace skyrowan {

Touch::Touch() = default;

Touch::~Touch() = default;

DisplayObject* Touch::target() const {
    return _chain.empty() ? nullptr : _chain.front().get();
}

void Touch::setTarget(DisplayObject* target) {
    _chain.clear();
    for (; target; target = target->parent()) {
        _chain.emplace_back(target);
    }
}

bool Touch::isTouching(const DisplayObject* object) const {
    const auto* container = as<DisplayObjectContainer>(object);
    // The second test also finds a container that the target was moved into after the hit, which
    // the recorded chain does not hold.
    return std::find(_chain.begin(), _chain.end(), object) != _chain.end() ||
           (container && container->contains(target()));
}

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_location) : _location;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_previousLocation) : _previousLocation;
}

Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

} // namespace skyrowan
