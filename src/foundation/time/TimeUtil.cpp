/*
 * Gives the device's time in whole seconds, formats durations and tests for the current day,
 * leaving padding to ISODateUtil and day comparison to Date.
 */
#include "foundation/time/TimeUtil.h"

#include "engine/time/SystemTime.h"
#include "foundation/time/ISODateUtil.h"

#include <cmath>

namespace skyrowan {

double TimeUtil::getCurrentTimestampSec() {
    return std::ceil(static_cast<double>(SystemTime::now()) / 1000);
}

// 3725 seconds are 62 minutes, hence "01:02:05", or "02:05" with MMSS. Hours do not wrap at 24:
// 90000 seconds give "25:00:00".
std::string TimeUtil::secondsToTimecode(double seconds, std::string_view format) {
    const double minutes = std::floor(seconds / 60);
    const std::string withinHour = ISODateUtil::numberToString(std::fmod(minutes, 60)) + ":" +
                                   ISODateUtil::numberToString(std::floor(std::fmod(seconds, 60)));
    return format == MMSS ? withinHour : ISODateUtil::numberToString(std::floor(minutes / 60)) + ":" + withinHour;
}

bool TimeUtil::isToday(std::optional<Date> date, double timestampSec) {
    if (!date && std::isnan(timestampSec)) {
        return false;
    }
    // A given date wins over the timestamp. The fallback is built even then, which is fine because
    // NaN gives the moment 0.
    return date.value_or(Date::fromSeconds(timestampSec)).isSameDay(Date::fromSeconds(getCurrentTimestampSec()));
}

} // namespace skyrowan
