/*
 * Tells whether an event's touch has finished, and builds a tap aimed at the innermost visible,
 * touchable object on top of a target.
 */
#include "foundation/utils/TouchUtils.h"

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

namespace skyrowan {
namespace {

DisplayObject* topChildOf(DisplayObject* object) {
    const auto* container = as<DisplayObjectContainer>(object);
    if (!container) {
        return object;
    }
    const auto& children = container->children();
    // Later children are drawn over earlier ones, so the search runs from the back. With no
    // visible, touchable child, the container itself takes the tap.
    const auto top = std::find_if(children.rbegin(), children.rend(),
                                  [](const auto& child) { return child->visible() && child->touchable(); });
    return top == children.rend() ? object : topChildOf(*top);
}

} // namespace

bool TouchUtils::isTouchEndPhaseValid(const TouchEvent& event) {
    const Touch* touch = event.getTouch(as<DisplayObject>(event.target()));
    return touch && touch->phase() == TouchPhase::Ended;
}

std::optional<TouchEvent> TouchUtils::generateTouchEvent(DisplayObject* target, const TouchEvent* event) {
    DisplayObject* topChild = topChildOf(target);
    if (!topChild || !topChild->stage()) {
        return std::nullopt;
    }
    // Without an `event` the tap does not bubble.
    return TouchEvent(make<Touch>(topChild, topChild->getBounds(nullptr).center()), event && event->bubbles());
}

} // namespace skyrowan
