/*
 * Puts the board's waits on the field's animation clock, so that they run by the same time as the
 * field's animations. `after` gives the id by which `cancel` takes a call off that clock again.
 */
#include "game/field/match/FieldTimeline.h"

#include "engine/time/DelayedCall.h"
#include "game/field/match/FieldMobile.h"

namespace skyrowan {

FieldTimeline::FieldTimeline(FieldMobile& field, Object& receiver) : _field(&field), _receiver(&receiver) {}

double FieldTimeline::now() const {
    return _field->animationClock().elapsedTime();
}

Timeline::CallId FieldTimeline::after(double seconds, std::function<void()> call, double passed) {
    DelayedCall& delayed =
        _field->animationClock().delayCall(callback(_receiver, [call = std::move(call)] { call(); }), seconds);
    // A caller that is already late passes its lateness, and the call is moved on by it at once:
    // 0.5 seconds with 0.1 passed leaves 0.4.
    if (passed > ClockTask::TOLERANCE) {
        delayed.advanceTime(passed);
    }
    return delayed.id();
}

void FieldTimeline::cancel(CallId call) {
    if (FieldMobile* field = _field) {
        field->animationClock().removeById(call);
    }
}

} // namespace skyrowan
