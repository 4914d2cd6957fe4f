#include "engine/time/SystemTime.h"

#include "engine/time/Timer.h"

#include <algorithm>

namespace skyrowan {

namespace {

Milliseconds sinceLaunch = 0;
Milliseconds calendarAtLaunch = 0;
Milliseconds localOffset = 0;

} // namespace

Milliseconds SystemTime::runningTime() {
    return sinceLaunch;
}

Milliseconds SystemTime::now() {
    return calendarAtLaunch + sinceLaunch;
}

Milliseconds SystemTime::utcOffset() {
    return localOffset;
}

void SystemTime::advanceTo(Milliseconds runningTime) {
    sinceLaunch = std::max(sinceLaunch, runningTime);
    Timer::tickDue();
}

void SystemTime::launch() {
    shift(-sinceLaunch);
}

void SystemTime::shift(Milliseconds shift) {
    sinceLaunch += shift;
    calendarAtLaunch -= shift;
    Timer::shiftDue(shift);
}

void SystemTime::setCalendar(Milliseconds now, Milliseconds utcOffset) {
    calendarAtLaunch = now - sinceLaunch;
    localOffset = utcOffset;
}

} // namespace skyrowan
