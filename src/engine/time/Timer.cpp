/*
 * Runs timers from a map sorted by due time and serial number, which belongs to the `HostTime`
 * that was in use when the timer was made. Starting puts a timer into the map under its slot, and
 * `tickDue` ticks from the front until the next slot lies beyond the turn. A timer is running
 * exactly while it has a slot, which must equal its key in the map, as `stop` erases by it.
 */
#include "engine/time/Timer.h"

#include "engine/core/Faults.h"
#include "engine/time/HostTime.h"

#include <algorithm>
#include <map>

namespace skyrowan {

Timer& Timer::after(Milliseconds delay, Callback<> function) {
    Timer& timer = startWith(delay, 1, std::move(function));
    // Dropping the listeners at the end also lets go of the function and what it captured.
    timer.addEventListener(TIMER_COMPLETE, callback([](Event& event) { event.target()->removeEventListeners(); }));
    return timer;
}

Timer& Timer::every(Milliseconds interval, Callback<> function) {
    return startWith(interval, 0, std::move(function));
}

Timer& Timer::startWith(Milliseconds interval, int repeatCount, Callback<> function) {
    const auto timer = make<Timer>(interval, repeatCount);
    timer->addEventListener(TIMER, callback([function = std::move(function)] { function(); }));
    timer->start();
    return *timer;
}

void Timer::tickDue() {
    // What a tick schedules sorts behind this slot, and so waits for the next turn.
    const HostTime& time = HostTime::inUse();
    // A timer of interval 0 is due again at once, but its new serial is higher, so it ticks only
    // once a turn.
    const Slot last{time.sinceLaunch, time.lastSerial};
    const auto& timers = time.timers;
    // The front is read anew each round, since a tick may add or remove timers.
    while (!timers.empty() && timers.begin()->first <= last) {
        timers.begin()->second->tick();
    }
}

std::optional<Milliseconds> Timer::nextDue() {
    const auto& timers = HostTime::inUse().timers;
    return timers.empty() ? std::nullopt : std::optional(timers.begin()->first.first);
}

void Timer::shiftDue(Milliseconds shift) {
    auto& timers = HostTime::inUse().timers;
    std::map<Slot, Ref<Timer>> shifted;
    for (auto& [slot, timer] : timers) {
        // Keys cannot change in place, hence the second map; serials stay, so timers due together
        // keep their order.
        timer->_slot = Slot{slot.first + shift, slot.second};
        shifted.emplace(*timer->_slot, std::move(timer));
    }
    timers.swap(shifted);
}

void Timer::construct(Milliseconds interval, int repeatCount) {
    _time = HostTime::inUseShared();
    setInterval(interval);
    _repeatCount = repeatCount;
}

void Timer::cancelAll() {
    std::map<Slot, Ref<Timer>> timers;
    // Swapped out first, so that the erasing in `stop` does not disturb the walk.
    timers.swap(HostTime::inUse().timers);
    for (const auto& [slot, timer] : timers) {
        timer->cancel();
    }
}

void Timer::start() {
    if (!running()) {
        schedule(runningTime() + _interval);
    }
}

void Timer::stop() {
    if (const auto slot = std::exchange(_slot, std::nullopt)) {
        if (const auto time = _time.lock()) {
            time->timers.erase(*slot);
        }
    }
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::cancel() {
    stop();
    removeEventListeners();
}

void Timer::setInterval(Milliseconds interval) {
    constexpr Milliseconds LONGEST = Milliseconds{1} << 53; // Keeps an "infinite" interval from overflowing.
    _interval = std::clamp<Milliseconds>(interval, 0, LONGEST);
    if (running()) {
        schedule(runningTime() + _interval);
    }
}

Milliseconds Timer::runningTime() const {
    const auto time = _time.lock();
    return time ? time->sinceLaunch : 0;
}

void Timer::schedule(Milliseconds due) {
    stop();
    if (const auto time = _time.lock()) {
        _slot = Slot{due, ++time->lastSerial};
        time->timers.emplace(*_slot, this);
    }
}

void Timer::tick() {
    ++_currentCount;
    const auto isSpent = [this] { return _repeatCount > 0 && _currentCount >= _repeatCount; };
    if (isSpent()) {
        stop();
    } else {
        const Milliseconds now = runningTime();
        const Milliseconds onBeat = _slot->first + _interval;
        // Due at 100 with an interval of 50, a tick at 120 plans 150; a tick at 170 has missed
        // that beat and plans 220.
        schedule(onBeat > now ? onBeat : now + _interval);
    }
    guarded([this] { dispatch(TIMER); });
    // Asked again after the listeners ran: one that reset or restarted the timer has put off its
    // completion.
    if (isSpent() && !running()) {
        guarded([this] { dispatch(TIMER_COMPLETE); });
    }
}

} // namespace skyrowan
