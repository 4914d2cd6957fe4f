#pragma once

#include "engine/display/input/TouchEvent.h"

#include <optional>

namespace skyrowan {

/// Recognises the end of a touch, and makes up taps.
class TouchUtils {
public:
    /// Whether the first touch on the event's own target has ended.
    static bool isTouchEndPhaseValid(const TouchEvent& event);
    /// A finished tap on the middle of the topmost touchable thing in the target, for the caller to dispatch; none when
    /// that is not on the stage. It bubbles only if `event` does.
    static std::optional<TouchEvent> generateTouchEvent(DisplayObject* target, const TouchEvent* event = nullptr);
};

} // namespace skyrowan
