/*
 * Sets waits on the main clock and has `_pending` hold each of them, so that `cancelAll` can drop
 * together what `cancel` would remove one by one.
 */
#include "game/field/match/MainTimeline.h"

#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"

namespace skyrowan {

double MainTimeline::now() const {
    return Clock::main().elapsedTime();
}

Timeline::CallId MainTimeline::after(double seconds, std::function<void()> call, double passed) {
    DelayedCall& delayed = Clock::main().delayCall(callback([call = std::move(call)] { call(); }), seconds);
    if (passed > ClockTask::TOLERANCE) {
        delayed.advanceTime(passed);
    }
    return _pending.hold(delayed).id();
}

void MainTimeline::cancel(CallId call) {
    Clock::main().removeById(call);
}

} // namespace skyrowan
