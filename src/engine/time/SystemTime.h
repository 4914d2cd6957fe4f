#pragma once

#include "engine/core/Numbers.h"

namespace skyrowan {

/// The running time and the calendar as the host in use last set them (`HostTime`); both stand still during a turn
/// of the loop.
class SystemTime {
public:
    /// Since the launch.
    static Milliseconds runningTime();
    /// The device's calendar, since 1970 in UTC.
    static Milliseconds now();
    /// What to add to UTC to get the device's local time.
    static Milliseconds utcOffset();

    /// For the host, as it is made: a launch begins, and the running time starts again from nothing, whatever an
    /// earlier host in this process let it reach; the timers still running keep what is left of their waits.
    static void launch();
    /// For the host: moves the running time forward, the calendar with it, and ticks the timers that are due.
    static void advanceTo(Milliseconds runningTime);
    /// For the host: sets the calendar, which may jump either way.
    static void setCalendar(Milliseconds now, Milliseconds utcOffset = 0);
    /// For the host: moves the running time and every timer's next tick by that much, either way, as if the launch
    /// had been that much later; the calendar stays.
    static void shift(Milliseconds shift);
};

} // namespace skyrowan
