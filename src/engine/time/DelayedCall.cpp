/*
 * Adds up its clock's steps and fires once for each delay they cover, with the last counted call
 * ending the task.
 */
#include "engine/time/DelayedCall.h"

#include <algorithm>

#include "engine/core/Faults.h"

#include <utility>

namespace skyrowan {

void DelayedCall::construct(Callback<> function, double delay, int repeatCount) {
    _function = std::move(function);
    _delay = delay > TOLERANCE ? delay : 0;
    _repeatCount = repeatCount;
}

void DelayedCall::advanceTime(double seconds) {
    _elapsed += seconds;
    // A step of 2.5 over a delay of 1 fires twice and leaves 0.5.
    while (!hasEnded() && _elapsed >= _delay - TOLERANCE) {
        _elapsed -= _delay;
        fire();
        if (_delay == 0) {
            return;
        }
    }
}

double DelayedCall::stillFor() const {
    return hasEnded() ? 0 : std::max(0.0, _delay - TOLERANCE - _elapsed);
}

void DelayedCall::fire() {
    // A copy, because `complete` empties `_function` before the call.
    const Callback<> function = _function;
    if (_repeatCount > 1) {
        --_repeatCount;
    } else if (_repeatCount != 0) {
        complete();
    }
    guarded(function);
}

} // namespace skyrowan
