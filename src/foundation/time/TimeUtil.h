#pragma once

#include "foundation/time/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// The device's time in seconds since 1970, and durations as clock texts. The server's time is the game's clock's.
class TimeUtil {
public:
    static constexpr std::string_view HHMMSS = "hh:mm:ss";
    static constexpr std::string_view MMSS = "mm:ss";

    /// Rounded up to a whole second.
    static double getCurrentTimestampSec();

    /// `MMSS` drops the hours.
    static std::string secondsToTimecode(double seconds, std::string_view format = HHMMSS);
    /// Whether the date, or else the timestamp, falls on the device's current day; false without either.
    static bool isToday(std::optional<Date> date, double timestampSec = NOT_A_NUMBER);
};

} // namespace skyrowan
