/*
 * Runs a list of strikes with at most one call pending on the timeline, for the next to fall. Each
 * fall strikes, tells the listener, and then either goes on in the same loop or waits again.
 * Starting, cancelling and ending all change `_run`, by which an older call sees that its sequence
 * is over.
 */
#include "game/board/StrikeSequence.h"

#include "game/board/Chip.h"

#include <utility>

namespace skyrowan {

void StrikeSequence::start(std::vector<Strike> strikes, Rule rule) {
    cancel();
    _strikes = std::move(strikes);
    _rule = std::move(rule);
    if (_strikes.empty()) {
        return;
    }
    if (_strikes.front().wait != 0) {
        wait(0);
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

// While a strike is falling its call is no longer pending, so hastening the same sequence then
// changes nothing.
void StrikeSequence::hasten() {
    if (const Timeline::CallId next = std::exchange(_next, 0)) {
        _timeline.cancel(next);
        fall(_nextIndex);
    }
}

void StrikeSequence::wait(std::size_t index) {
    const unsigned run = _run;
    _nextIndex = index;
    _next = _timeline.after(_strikes[index].wait, [this, run, index] {
        if (run == _run) {
            fall(index);
        }
    });
}

// With waits of 0.5 and 0.2 and a third strike that goes with the second, the falls come at 0.5,
// 0.7 and 0.7.
void StrikeSequence::fall(std::size_t index) {
    _next = 0;
    const unsigned run = _run;
    for (;; ++index) {
        const BoosterStrikes::Does does = strike(index);
        const bool isLast = index + 1 >= _strikes.size();
        const bool isNextWithThis = !isLast && _strikes[index + 1].withThePrevious;
        const std::optional<double> untilNext =
            isLast ? std::nullopt : std::optional(isNextWithThis ? 0 : _strikes[index + 1].wait);
        _listener.struck(index, does, untilNext);
        // The listener may have cancelled or restarted the sequence, so the index may no longer
        // fit the list.
        if (run != _run) {
            return;
        }
        if (isLast) {
            // Cleared before the listener is told, so that it can start a new sequence from
            // `finished`.
            _strikes.clear();
            ++_run;
            _listener.finished();
            return;
        }
        if (!isNextWithThis) {
            break;
        }
    }
    wait(index + 1);
}

BoosterStrikes::Does StrikeSequence::strike(std::size_t index) {
    const Strike& falling = _strikes[index];
    const BoosterStrikes::Does does = _rule(falling);
    if (does != BoosterStrikes::Does::BLOWS || falling.strike.on != BoosterStrikes::BALL || !falling.chip ||
        !Blows::isStruckOnBoard(*falling.chip)) {
        return does;
    }
    const std::unique_ptr<Blows::Struck> struck = _listener.struckChip(index);
    if (!struck) {
        return does;
    }
    Blows::strikeChip(*falling.chip, *struck);
    return BoosterStrikes::Does::STRIKES;
}

} // namespace skyrowan
