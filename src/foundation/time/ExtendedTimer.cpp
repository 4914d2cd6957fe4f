/*
 * Derives the seconds left from a start moment and a length at each tick, so late ticks add no
 * error. A countdown needs init, which creates the ticker; pausing leaves the ticker running but
 * makes tick return early. The getters read what the last tick stored.
 */
#include "foundation/time/ExtendedTimer.h"

#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/utils/StringUtils.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr Milliseconds TICK_INTERVAL = 100;

} // namespace

void ExtendedTimer::construct(int time, bool repeat) {
    _length = time;
    _remaining = time;
    _initTime = time;
    _repeat = repeat;
}

void ExtendedTimer::init(int timeSeconds) {
    // Without this, a second init would leave the former ticker running beside the new one.
    destroy();
    _startTimer = SystemTime::runningTime();
    _pausedAt.reset();
    _initTime = timeSeconds;
    if (timeSeconds != -1) {
        _length = timeSeconds;
    }
    _ticker = &Timer::every(TICK_INTERVAL, callback(this, &ExtendedTimer::tick));
}

void ExtendedTimer::setSecondsTime(int seconds) {
    _length = seconds;
    // While paused, the count starts at the pause, because unpause will shift it: paused at 5000
    // and resumed at 8000, it starts at 8000 with the full length.
    _startTimer = _pausedAt.value_or(SystemTime::runningTime());
}

void ExtendedTimer::pause() {
    if (!_pausedAt) {
        _pausedAt = SystemTime::runningTime();
    }
}

void ExtendedTimer::unpause() {
    if (_pausedAt) {
        // Moving the start by the length of the pause keeps the paused time out of the elapsed
        // time.
        _startTimer += SystemTime::runningTime() - *_pausedAt;
        _pausedAt.reset();
    }
}

void ExtendedTimer::destroy() {
    if (_ticker) {
        _ticker->cancel();
        _ticker.reset();
    }
}

int ExtendedTimer::hours() const {
    return toInt32(std::floor(_remaining / 3600.0));
}

// For 3725 seconds left, 125 remain within the hour, which makes 2 minutes.
int ExtendedTimer::minutes() const {
    return toInt32(std::floor(_remaining % 3600 / 60.0));
}

std::string ExtendedTimer::getTimeString(std::string_view pattern) const {
    std::string text(pattern);
    for (const auto& [mark, part] : {std::pair{"SS", seconds()}, {"MM", minutes()}, {"HH", hours()}}) {
        text = StringUtils::replaceFirst(text, mark, StringUtils::int2String(part, 2));
    }
    return text;
}

void ExtendedTimer::tick() {
    if (_pausedAt) {
        return;
    }
    // A listener may start the countdown anew, and that one must go on.
    const Ref<Timer> ticker = _ticker;
    // With a length of 3, the tick at 2.1 seconds computes 0.9, which becomes 0 and ends the
    // countdown.
    const int remaining = toInt32(_length - static_cast<double>(SystemTime::runningTime() - _startTimer) / 1000);
    // The new value is stored before the event, so listeners read it, and ticks within the same
    // second send nothing.
    if (std::exchange(_remaining, remaining) != remaining) {
        dispatch(TIME_UPDATED);
    }
    if (remaining > 0) {
        return;
    }
    dispatch(TIME_EPLASED);
    // After this cancel, setSecondsTime alone brings no more ticks; only init creates a ticker.
    if (!_repeat) {
        ticker->cancel();
    }
}

} // namespace skyrowan
