/*
 * Answers from the `HostTime` in use, where the calendar is stored as its value at launch, so that
 * moving the running time moves both.
 */
#include "engine/time/SystemTime.h"

#include "engine/time/HostTime.h"
#include "engine/time/Timer.h"

#include <algorithm>

namespace skyrowan {

Milliseconds SystemTime::runningTime() {
    return HostTime::inUse().sinceLaunch;
}

Milliseconds SystemTime::now() {
    const HostTime& time = HostTime::inUse();
    return time.calendarAtLaunch + time.sinceLaunch;
}

Milliseconds SystemTime::utcOffset() {
    return HostTime::inUse().localOffset;
}

void SystemTime::advanceTo(Milliseconds runningTime) {
    HostTime& time = HostTime::inUse();
    // An earlier time leaves the running time standing, but due timers still tick.
    time.sinceLaunch = std::max(time.sinceLaunch, runningTime);
    Timer::tickDue();
}

void SystemTime::launch() {
    shift(-HostTime::inUse().sinceLaunch);
}

void SystemTime::shift(Milliseconds shift) {
    HostTime& time = HostTime::inUse();
    time.sinceLaunch += shift;
    // Launching at 1000 shifts by -1000: the calendar at launch grows by 1000, and `now` stays
    // equal.
    time.calendarAtLaunch -= shift;
    Timer::shiftDue(shift);
}

void SystemTime::setCalendar(Milliseconds now, Milliseconds utcOffset) {
    HostTime& time = HostTime::inUse();
    time.calendarAtLaunch = now - time.sinceLaunch;
    time.localOffset = utcOffset;
}

} // namespace skyrowan
