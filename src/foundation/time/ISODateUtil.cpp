/*
 * Writes dates as ISO-like texts and reads them back, both in local fields. Writing goes through
 * Date::local(); reading splits the text at "T", then each half into numbers, and hands the fields
 * to Date::fromLocal(), which carries over values out of range. Fields start at their defaults, so
 * a text may stop early.
 */
#include "foundation/time/ISODateUtil.h"

#include "foundation/utils/StringUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace skyrowan {
namespace {

constexpr Milliseconds DAY = 86'400'000;

/// Reads the pieces that are there into the fields, in order.
void readPieces(const std::vector<std::string>& pieces, std::initializer_list<int*> fields) {
    // Missing pieces leave their fields untouched, and surplus pieces are ignored.
    for (std::size_t index = 0; index < std::min(pieces.size(), fields.size()); ++index) {
        *fields.begin()[index] = toInt32(parseNumber(pieces[index]));
    }
}

// For "07:04:09.045Z" the third piece is "09.045Z"; without its "Z" it splits into 9 seconds and
// 45 milliseconds.
void readTime(std::string_view text, CalendarFields& fields) {
    const auto pieces = StringUtils::split(text, ":");
    readPieces(pieces, {&fields.hours, &fields.minutes});
    if (pieces.size() > 2) {
        const std::string seconds = StringUtils::split(pieces[2], "Z").front();
        readPieces(StringUtils::split(seconds, "."), {&fields.seconds, &fields.milliseconds});
    }
}

} // namespace

std::string ISODateUtil::dateToISODate(std::optional<Date> date) {
    if (!date) {
        return {};
    }
    // The names bind by position, so they must follow the order of the members in CalendarFields.
    const auto [year, month, day, hours, minutes, seconds, milliseconds] = date->local();
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", year, month, day, hours, minutes, seconds,
                       milliseconds);
}

std::string ISODateUtil::secondsToISODate(double seconds) {
    return dateToISODate(Date::fromSeconds(seconds));
}

std::string ISODateUtil::millisecondsToISODate(double milliseconds) {
    return dateToISODate(Date(toInt64(milliseconds)));
}

std::optional<Date> ISODateUtil::ISODateToDate(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    CalendarFields fields;
    const auto halves = StringUtils::split(text, "T");
    // split gives at least one piece, so the first half exists; it is empty for a text such as
    // "T07:04", which keeps the default date.
    if (!halves[0].empty()) {
        readPieces(StringUtils::split(halves[0], "-"), {&fields.year, &fields.month, &fields.day});
    }
    if (halves.size() > 1) {
        readTime(halves[1], fields);
    }
    return Date::fromLocal(fields);
}

Milliseconds ISODateUtil::ISODateToMilliseconds(std::string_view text) {
    return ISODateToDate(text).value_or(Date()).time();
}

int ISODateUtil::getDaysAfterDate(std::string_view text, double nowSeconds) {
    if (text.empty()) {
        return -1;
    }
    // Counts full spans of 24 hours, not changes of the calendar day: from 23:00 to 01:00 the next
    // day gives 0, and 47 hours give 1.
    return static_cast<int>((Date::fromSeconds(nowSeconds).time() - ISODateToMilliseconds(text)) / DAY);
}

std::string ISODateUtil::numberToString(double number, int length) {
    const double magnitude = length > 2 ? number : std::abs(number);
    std::string zeros;
    // Adds a zero for each power of ten the number falls short of: 42 at length 3 is below 100 but
    // not below 10, which gives "042".
    for (int power = length - 1; power > 0 && magnitude < std::pow(10, power); --power) {
        zeros += '0';
    }
    // The qualified name reaches the free function; the bare name would find this method and
    // recurse.
    return zeros + skyrowan::numberToString(number);
}

} // namespace skyrowan
