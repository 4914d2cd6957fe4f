#pragma once

namespace skyrowan {

/// The side of an `Object` that a `Clock` moves on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

} // namespace skyrowan
