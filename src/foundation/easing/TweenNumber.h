#pragma once

#include "engine/time/ClockTask.h"
#include "engine/time/Transitions.h"

namespace skyrowan {

/// Tweens a number that is no object's property, such as a counter's, on the main clock.
class TweenNumber {
public:
    /// The id on the main clock, or -1 when nothing had to be scheduled. NaN counts as 0.
    static ClockId tween(double from, double to, double duration, Callback<double> onUpdate, Callback<> onComplete = {},
                         Transition transition = {});
};

} // namespace skyrowan
