#pragma once

#include "engine/core/Numbers.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The forms in which outside services take and give moments, which are milliseconds since 1970.
class DateText {
public:
    /// "Thu Jan 1 01:00:00 GMT+0100 1970"
    static std::string local(Milliseconds moment);
    /// "Thu Jan 1 00:00:00 1970 UTC"
    static std::string utc(Milliseconds moment);
    /// "1970-01-01T00:00:00"
    static std::string utcStamp(Milliseconds moment);
    /// Reads "1970-01-01 00:00:00" in UTC; the time of day, or its seconds, may be left out.
    static std::optional<Milliseconds> parseUtc(const std::string& text);
};

} // namespace skyrowan
