#pragma once

#include "foundation/time/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Dates as texts such as "2019-03-05T07:04:09.045Z". Despite the "Z" their fields are local time, as stored saves
/// have them.
class ISODateUtil {
public:
    /// Empty for no date.
    static std::string dateToISODate(std::optional<Date> date);
    static std::string secondsToISODate(double seconds);
    static std::string millisecondsToISODate(double milliseconds);

    /// None for the empty text; missing pieces are those of 1970-01-01T00:00:00.000Z.
    static std::optional<Date> ISODateToDate(std::string_view text);
    /// 0 for the empty text.
    static Milliseconds ISODateToMilliseconds(std::string_view text);
    /// Whole days from the text's date up to the moment given in seconds (the server's time); -1 for the empty text.
    static int getDaysAfterDate(std::string_view text, double nowSeconds);

    /// With leading zeros up to the length.
    static std::string numberToString(double number, int length = 2);
};

} // namespace skyrowan
