#pragma once

#include <functional>
#include <utility>

namespace skyrowan {

/// The clock that the board's time runs on: the falls' steps and the blockers' waits are calls on it.
class Timeline {
public:
    /// Positive; 0 names none.
    using CallId = int;

    virtual ~Timeline() = default;
    virtual double now() const = 0;
    /// Calls once that many seconds have gone by, of which `passed` already have.
    virtual CallId after(double seconds, std::function<void()> call, double passed = 0) = 0;
    virtual void cancel(CallId call) = 0;
    /// Calls once that many seconds have gone by, or now where there are none: a blow's wait, which a blow of no
    /// length does not take.
    void afterOrNow(double seconds, std::function<void()> call) {
        if (seconds > 0) {
            after(seconds, std::move(call));
        } else {
            call();
        }
    }
};

} // namespace skyrowan
