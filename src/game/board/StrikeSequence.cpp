#include "game/board/StrikeSequence.h"

#include <utility>

namespace skyrowan {

void StrikeSequence::start(std::vector<Strike> strikes, Rule rule) {
    cancel();
    _strikes = std::move(strikes);
    _rule = rule;
    if (_strikes.empty()) {
        return;
    }
    const unsigned run = _run;
    if (const double wait = _strikes.front().wait; wait != 0) {
        _next = _timeline.after(wait, [this, run] {
            if (run == _run) {
                fall(0);
            }
        });
    } else {
        fall(0);
    }
}

void StrikeSequence::cancel() {
    ++_run;
    if (const Timeline::CallId next = std::exchange(_next, 0)) {
        _timeline.cancel(next);
    }
    _strikes.clear();
}

void StrikeSequence::fall(std::size_t index) {
    _next = 0;
    const unsigned run = _run;
    const BoosterStrikes::Does does = _rule(*_strikes[index].chip);
    const bool isLast = index + 1 >= _strikes.size();
    _listener.struck(index, does, isLast ? std::nullopt : std::optional(_strikes[index + 1].wait));
    if (run != _run) {
        return;
    }
    if (isLast) {
        _strikes.clear();
        ++_run;
        _listener.finished();
        return;
    }
    _next = _timeline.after(_strikes[index + 1].wait, [this, run, index] {
        if (run == _run) {
            fall(index + 1);
        }
    });
}

} // namespace skyrowan
