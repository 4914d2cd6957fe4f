#pragma once

namespace skyrowan {

/// The side of an `Object` that a `Clock` moves on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;
    /// True while a step would change nothing, however long it is, so that a loop with nothing else to do may leave
    /// the object until something wakes it. Anything that moves, counts or waits is not at rest.
    virtual bool isAtRest() const { return false; }

protected:
    ~Animatable() = default;
};

} // namespace skyrowan
