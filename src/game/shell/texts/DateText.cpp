/*
 * Converts between milliseconds since 1970 and calendar text, reading the fields in UTC through
 * `calendarOf`; `local` shifts the moment first.
 */
#include "game/shell/texts/DateText.h"

#include "engine/time/SystemTime.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>

namespace skyrowan {
namespace {

std::tm calendarOf(Milliseconds moment) {
    return fmt::gmtime(static_cast<std::time_t>(moment / 1000));
}

} // namespace

std::string DateText::local(Milliseconds moment) {
    const Milliseconds offset = SystemTime::utcOffset();
    const Milliseconds minutes = offset / 60'000;
    // Adding the offset before a UTC reading yields the local wall clock.
    const std::tm time = calendarOf(moment + offset);
    // Hours move to the hundreds: an offset of 330 minutes gives 5 * 100 + 30, written +0530, and
    // -210 gives -0330.
    return fmt::format("{0:%a %b} {1} {0:%T} GMT{2:+05} {0:%Y}", time, time.tm_mday, minutes / 60 * 100 + minutes % 60);
}

std::string DateText::utc(Milliseconds moment) {
    const std::tm time = calendarOf(moment);
    return fmt::format("{0:%a %b} {1} {0:%T %Y} UTC", time, time.tm_mday);
}

std::string DateText::utcStamp(Milliseconds moment) {
    return fmt::format("{:%FT%T}", calendarOf(moment));
}

std::optional<Milliseconds> DateText::parseUtc(const std::string& text) {
    std::tm time{};
    // Year, month and day must all be read; time fields not reached keep their zero.
    if (std::sscanf(text.c_str(), "%4d%*[-/]%2d%*[-/]%2d %2d:%2d:%2d", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec) < 3) {
        return std::nullopt;
    }
    // `tm` counts years from 1900 and months from 0.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    return Milliseconds{timegm(&time)} * 1000;
}

} // namespace skyrowan
