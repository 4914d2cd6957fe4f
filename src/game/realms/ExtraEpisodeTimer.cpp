/*
 * Wraps a one-second Timer whose repeat count is the duration in seconds, and passes its ticks on
 * as events to a weakly held dispatcher. Construction decides whether a Timer exists at all;
 * without one, activating, starting, stopping and resetting do nothing. Counting and sending are
 * separate: start and stop drive the Timer, while activate and disable only connect the listeners.
 */
#include "game/realms/ExtraEpisodeTimer.h"

#include "engine/time/Timer.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr Milliseconds TICK_MILLISECONDS = 1000;

} // namespace

void ExtraEpisodeTimer::construct(std::string episodeKey, double durationMin, bool isLoop) {
    _episodeKey = std::move(episodeKey);
    _durationMin = durationMin;
    _isLoop = isLoop;
    // A duration of 0.01 minutes is 0.6 seconds, which truncates to 0 ticks, so no Timer is made.
    if (const int ticks = ticksOf(); ticks >= 1) {
        _timer = make<Timer>(TICK_MILLISECONDS, ticks);
    }
}

int ExtraEpisodeTimer::ticksOf() const {
    // NaN has to be caught here, because converting it to int is undefined.
    if (std::isnan(_durationMin) || _durationMin == 0) {
        return 0;
    }
    return static_cast<int>(std::trunc(_durationMin * 60));
}

void ExtraEpisodeTimer::activate(EventDispatcher* dispatcher) {
    if (!_timer) {
        return;
    }
    _dispatcher = dispatcher;
    // A second activation only swaps the dispatcher; adding the listeners again could double each
    // event.
    if (!std::exchange(_isListening, true)) {
        _timer->addEventListener(Timer::TIMER, callback(this, &ExtraEpisodeTimer::onTick));
        _timer->addEventListener(Timer::TIMER_COMPLETE, callback(this, &ExtraEpisodeTimer::onComplete));
    }
}

void ExtraEpisodeTimer::disable() {
    if (_timer && std::exchange(_isListening, false)) {
        _timer->removeEventListener(Timer::TIMER, callback(this, &ExtraEpisodeTimer::onTick));
        _timer->removeEventListener(Timer::TIMER_COMPLETE, callback(this, &ExtraEpisodeTimer::onComplete));
    }
}

void ExtraEpisodeTimer::start() {
    if (_timer) {
        _timer->start();
    }
}

void ExtraEpisodeTimer::stop() {
    if (_timer) {
        _timer->stop();
    }
}

void ExtraEpisodeTimer::reset() {
    if (!_timer) {
        return;
    }
    // The duration may have been set below one second since construction; the count then still
    // holds one tick.
    _timer->setRepeatCount(std::max(ticksOf(), 1));
    _timer->reset();
}

int ExtraEpisodeTimer::getRemainTimeSec() const {
    // Two minutes give 120 repeats, so after 45 ticks 75 seconds remain.
    return _timer ? _timer->repeatCount() - _timer->currentCount() : 0;
}

void ExtraEpisodeTimer::onTick() {
    EventDispatcher* dispatcher = _dispatcher.get();
    if (!dispatcher || !_isListening) {
        return;
    }
    // A listener may drop this countdown from its manager; it stays alive until the end of the loop's turn.
    const Ref<ExtraEpisodeTimer> self = this;
    ExtraEpisodeTimerEvent tick(ExtraEpisodeTimerEvent::TICK, _episodeKey, getRemainTimeSec(), _isLoop);
    dispatcher->dispatchEvent(tick);
}

void ExtraEpisodeTimer::onComplete() {
    const Ref<ExtraEpisodeTimer> self = this;
    _timer->stop();
    if (EventDispatcher* dispatcher = _dispatcher.get(); dispatcher && _isListening) {
        ExtraEpisodeTimerEvent complete(ExtraEpisodeTimerEvent::COMPLETE, _episodeKey, 0, _isLoop);
        dispatcher->dispatchEvent(complete);
    }
    // A listener of "complete" may have stopped and disabled this countdown; it must not come back to life then.
    if (_isLoop && _isListening) {
        // Resetting first makes the next round count from zero and take up a changed duration.
        reset();
        start();
    }
}

} // namespace skyrowan
