/*
 * Converts between a moment, kept as UTC milliseconds, and its fields in the device's local time.
 * The only shift is SystemTime::utcOffset(), added on the way to the fields and subtracted on the
 * way back. The constructor clamps the moment it is given, so the calendar arithmetic starts from
 * a bounded number.
 */
#include "foundation/time/Date.h"

#include "engine/time/SystemTime.h"

#include <algorithm>
#include <chrono>

namespace skyrowan {
namespace {

using namespace std::chrono;

// Dates come from outside too, so they are held to what the calendar types can count.
constexpr int FARTHEST_YEAR = 10'000;
constexpr Milliseconds FARTHEST_TIME = milliseconds(years(FARTHEST_YEAR)).count();

sys_time<milliseconds> localTimeOf(Date date) {
    return sys_time<milliseconds>(milliseconds(date.time() + SystemTime::utcOffset()));
}

} // namespace

Date::Date(Milliseconds time) : _time(std::clamp(time, -FARTHEST_TIME, FARTHEST_TIME)) {}

Date Date::now() {
    return Date(SystemTime::now());
}

Date Date::fromLocal(const CalendarFields& fields) {
    const year_month january = year(std::clamp(fields.year, -FARTHEST_YEAR, FARTHEST_YEAR)) / January;
    // Month 13 adds 12 months to January and so lands in the next year; month 0 goes back to
    // December.
    const months laterMonths(std::clamp(fields.month, -FARTHEST_YEAR, FARTHEST_YEAR) - 1);
    // The day is added to the first of the month as a duration, so April 31 becomes May 1, and day
    // 0 the last day of the month before.
    const auto midnight = sys_days((january + laterMonths) / 1) + days(fields.day) - days(1);
    const auto local = midnight + hours(fields.hours) + minutes(fields.minutes) + seconds(fields.seconds) +
                       milliseconds(fields.milliseconds);
    return Date(local.time_since_epoch().count() - SystemTime::utcOffset());
}

CalendarFields Date::local() const {
    const auto time = localTimeOf(*this);
    // Unlike a cast, floor also rounds down before 1970: a local time of -1 ms falls on 1969-12-31
    // at 23:59:59.999.
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

bool Date::isSameDay(Date other) const {
    return floor<days>(localTimeOf(*this)) == floor<days>(localTimeOf(other));
}

} // namespace skyrowan
