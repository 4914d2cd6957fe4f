#include "engine/time/Activity.h"

#include "engine/core/Faults.h"

#include <deque>

namespace skyrowan {

namespace {

bool inForeground = true;

std::deque<Callback<>>& waitingCalls() {
    static std::deque<Callback<>> calls;
    return calls;
}

} // namespace

bool Activity::isActive() {
    return inForeground;
}

void Activity::whenActive(Callback<> function) {
    if (inForeground) {
        function();
    } else {
        waitingCalls().push_back(std::move(function));
    }
}

void Activity::setActive(bool active) {
    inForeground = active;
    auto& calls = waitingCalls();
    while (inForeground && !calls.empty()) {
        const Callback<> function = std::move(calls.front());
        calls.pop_front();
        guarded(function);
    }
}

} // namespace skyrowan
