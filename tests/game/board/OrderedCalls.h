#pragma once

#include "game/board/Timeline.h"

#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace skyrowan {

/// A timeline that makes its calls in the order of their times, moving its clock to each.
class OrderedCalls : public Timeline {
public:
    double now() const override { return _now; }
    CallId after(double seconds, std::function<void()> call, double passed) override {
        _calls.emplace(std::pair{_now + seconds - passed, ++_lastId}, std::move(call));
        return _lastId;
    }
    void cancel(CallId call) override {
        std::erase_if(_calls, [&](const auto& pending) { return pending.first.second == call; });
    }
    void run() { runUntil(std::numeric_limits<double>::infinity()); }
    /// Makes the calls due by that time, those that they make too.
    void runUntil(double time) {
        while (!_calls.empty() && _calls.begin()->first.first <= time) {
            auto next = _calls.extract(_calls.begin());
            _now = next.key().first;
            next.mapped()();
        }
    }

private:
    double _now = 0;
    CallId _lastId = 0;
    std::map<std::pair<double, CallId>, std::function<void()>> _calls;
};

} // namespace skyrowan
