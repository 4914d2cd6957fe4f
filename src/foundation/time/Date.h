#pragma once

#include "engine/core/Numbers.h"

#include <compare>

namespace skyrowan {

/// A moment as the device's calendar shows it. Months and days count from 1.
struct CalendarFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    bool operator==(const CalendarFields&) const = default;
};

/// A moment, which converts to and from the device's local time.
class Date {
public:
    Date() = default;
    /// Since 1970 in UTC.
    explicit Date(Milliseconds time);

    static Date now();
    /// NaN gives the moment 0.
    static Date fromSeconds(double seconds) { return Date(toInt64(seconds * 1000)); }
    /// Fields out of their range carry over: month 13 is January of the next year.
    static Date fromLocal(const CalendarFields& fields);

    Milliseconds time() const { return _time; }
    CalendarFields local() const;
    bool isSameDay(Date other) const;

    auto operator<=>(const Date&) const = default;

private:
    Milliseconds _time = 0;
};

} // namespace skyrowan
