#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace skyrowan {

class Timer;

/// Counts whole seconds down on the running time. The fraction is dropped, so 3 seconds show 2 from the first tick.
class ExtendedTimer : public EventDispatcher {
public:
    static constexpr auto TIME_UPDATED = EventName{"Clock::TIME_UPDATED"};
    /// With `repeat`, sent at every tick until the countdown is set anew.
    static constexpr auto TIME_EPLASED = EventName{"Clock::TIME_EPLASED"};

    /// Idle until `init`.
    void construct(int time = 0, bool repeat = false);

    /// Starts now; -1 keeps the length.
    void init(int timeSeconds = -1);
    /// Sets the length and counts from now.
    void setSecondsTime(int seconds);
    void addSecondsTime(int seconds) { _length += seconds; }
    void pause();
    void unpause();
    /// Stops ticking; `init` starts it again.
    void destroy();

    /// The parts of the time that was left at the last tick.
    int hours() const;
    int minutes() const;
    int seconds() const { return _remaining % 60; }
    int fullSecondsLeft() const { return seconds() + 60 * minutes() + 3600 * hours(); }
    /// Replaces the first "SS", "MM" and "HH" of the pattern.
    std::string getTimeString(std::string_view pattern) const;

    Milliseconds startTimer() const { return _startTimer; }
    int initTime() const { return _initTime; }
    bool repeat() const { return _repeat; }
    void setRepeat(bool repeat) { _repeat = repeat; }

private:
    void tick();

    Ref<Timer> _ticker;
    Milliseconds _startTimer = 0;
    std::optional<Milliseconds> _pausedAt;
    double _length = 0;
    int _remaining = 0;
    int _initTime = 0;
    bool _repeat = false;
};

} // namespace skyrowan
