#pragma once

namespace skyrowan {

class ClockTask;

/// The side of an `Object` that a `Clock` moves on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;
    /// True while a step would change nothing, however long it is, so that a loop with nothing else to do may leave
    /// the object until something wakes it. Anything that moves, counts or waits is not at rest.
    virtual bool isAtRest() const { return false; }
    /// The same object as a task that takes itself off its clock, which a clock is given thousands of in a level;
    /// null for anything else.
    virtual ClockTask* asClockTask() { return nullptr; }
    const ClockTask* asClockTask() const { return const_cast<Animatable*>(this)->asClockTask(); }

protected:
    ~Animatable() = default;
};

} // namespace skyrowan
