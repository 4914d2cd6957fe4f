/*
 * Runs calls at once in the foreground, and otherwise queues them in `HostTime` until `setActive`
 * drains them.
 */
#include "engine/time/Activity.h"

#include "engine/core/Faults.h"
#include "engine/time/HostTime.h"

namespace skyrowan {

bool Activity::isActive() {
    return HostTime::inUse().isInForeground;
}

void Activity::whenActive(Callback<> function) {
    HostTime& time = HostTime::inUse();
    if (time.isInForeground) {
        function();
    } else {
        time.callsWhenActive.push_back(std::move(function));
    }
}

void Activity::setActive(bool active) {
    HostTime& time = HostTime::inUse();
    time.isInForeground = active;
    auto& calls = time.callsWhenActive;
    // Both conditions are read again each round, since a call may itself deactivate the game; the
    // rest then stay queued.
    while (time.isInForeground && !calls.empty()) {
        const Callback<> function = std::move(calls.front());
        calls.pop_front();
        guarded(function);
    }
}

} // namespace skyrowan
