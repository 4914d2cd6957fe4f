#pragma once

#include "engine/core/Numbers.h"

#include <map>
#include <string>

namespace skyrowan {

/// What tells one error from another.
struct MonitorErrorData {
    int errorId = 0;
    std::string message;
    std::string stackTrace;

    auto operator<=>(const MonitorErrorData&) const = default;
};

/// Keeps an error that repeats from flooding the monitor.
class MonitorErrorValidator {
public:
    static constexpr int COOLDOWN_TIME_SEC = 10;

    bool validate(const MonitorErrorData& error) const;
    void onSent(const MonitorErrorData& error);

private:
    std::map<MonitorErrorData, Milliseconds> _sentAt;
};

} // namespace skyrowan
