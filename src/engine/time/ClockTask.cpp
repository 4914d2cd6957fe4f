/*
 * Ends a task in fixed order: the state is set, it leaves its clock, and last its callbacks are
 * dropped.
 */
#include "engine/time/ClockTask.h"

#include "engine/time/Clock.h"

namespace skyrowan {

bool ClockTask::isPending() const {
    return _clock != nullptr;
}

void ClockTask::cancel() {
    if (!hasEnded()) {
        end(State::Cancelled);
    }
}

void ClockTask::complete() {
    end(State::Complete);
}

void ClockTask::end(State state) {
    _state = state;
    if (_clock) {
        _clock->remove(this);
    }
    letGo();
}

} // namespace skyrowan
