#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Scope.h"

#include <memory>
#include <optional>

namespace skyrowan {

class HostTime;

/// Ticks on the running time of the game in use as it was made (`HostTime`), which goes on while the display and its
/// clocks are stopped. A running timer is kept alive; ticks that were missed are not made up for.
class Timer : public EventDispatcher, public Cancellable {
public:
    static constexpr auto TIMER = EventName{"timer"};
    /// Follows the last tick.
    static constexpr auto TIMER_COMPLETE = EventName{"timerComplete"};

    /// Started timers that call the function. An interval of 0 ticks in the loop's next turn.
    static Timer& after(Milliseconds delay, Callback<> function);
    static Timer& every(Milliseconds interval, Callback<> function);

    /// For the host: ticks each timer that is due, the earliest first, and those due together as they were started.
    static void tickDue();
    /// For the host: the running time of the next tick of any timer.
    static std::optional<Milliseconds> nextDue();
    /// For the host: moves every running timer's next tick by that much, as the running time moves.
    static void shiftDue(Milliseconds shift);
    /// Cancels every running timer, the earliest first: for a game that ends in a process where another follows.
    static void cancelAll();

    /// A repeat count of 0 is endless.
    void construct(Milliseconds interval, int repeatCount = 0);

    void start();
    void stop();
    /// Stops and sets the tick count to 0.
    void reset();
    /// Stops and drops the listeners.
    void cancel() override;
    bool isPending() const override { return running(); }

    bool running() const { return _slot.has_value(); }
    Milliseconds interval() const { return _interval; }
    /// A running timer begins its wait anew.
    void setInterval(Milliseconds interval);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }
    int currentCount() const { return _currentCount; }

private:
    using Slot = std::pair<Milliseconds, std::uint64_t>;

    static Timer& startWith(Milliseconds interval, int repeatCount, Callback<> function);
    /// Of its own time.
    Milliseconds runningTime() const;
    void schedule(Milliseconds due);
    void tick();

    /// The time it runs on, which goes with its host.
    std::weak_ptr<HostTime> _time;
    std::optional<Slot> _slot;
    Milliseconds _interval = 0;
    int _repeatCount = 0;
    int _currentCount = 0;
};

} // namespace skyrowan
