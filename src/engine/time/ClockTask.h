#pragma once

#include "engine/core/Scope.h"
#include "engine/time/Animatable.h"

namespace skyrowan {

class Clock;

/// Names an entry of a clock. Ids are positive and unique over all the clocks of a game (`HostTime`), so 0 and -1 may
/// stand for none.
using ClockId = int;

/// Work on a clock that takes itself off when it is done. Once done or cancelled it lets go of its callbacks, so its
/// receiver may keep a `Ref` to it.
class ClockTask : public Object, public Animatable, public Cancellable {
public:
    /// The id that it last got from a clock; 0 before that.
    ClockId id() const { return _id; }
    bool isPending() const final;
    bool isComplete() const { return _state == State::Complete; }
    void cancel() final;
    ClockTask* asClockTask() final { return this; }
    Ref<Animatable> reference() final { return this; }

    /// Steps of 1/60 s do not add up to whole seconds exactly; a moment this near counts as reached.
    static constexpr double TOLERANCE = 1e-9;

protected:
    Clock* clock() const { return _clock; }
    bool hasEnded() const { return _state != State::Running; }
    void complete();
    void revive() { _state = State::Running; }
    /// Drops whatever keeps other objects alive.
    virtual void letGo() = 0;

private:
    friend class Clock;

    enum class State { Running, Complete, Cancelled };

    void end(State state);

    Weak<Clock> _clock;
    ClockId _id = 0;
    State _state = State::Running;
};

} // namespace skyrowan
