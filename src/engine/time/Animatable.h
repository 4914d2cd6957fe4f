#pragma once

#include "engine/core/Ref.h"

#include <limits>

namespace skyrowan {

class Clock;
class ClockTask;
class Object;

/// The side of an `Object` that a `Clock` moves on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;
    /// A step of a game that nobody sees, where what only shows may wait for the moment that a rule could read it.
    virtual void advanceUnseen(double seconds) { advanceTime(seconds); }
    /// True while a step would change nothing, however long it is, so that a loop with nothing else to do may leave
    /// the object until something wakes it. Anything that moves, counts or waits is not at rest.
    virtual bool isAtRest() const { return false; }
    /// Seconds over which steps would change nothing, however they divide them: 0 for what changes at each step,
    /// infinite while at rest. A loop with nothing else to do may leave the object that long.
    virtual double stillFor() const { return isAtRest() ? std::numeric_limits<double>::infinity() : 0; }
    /// The one object whose look is all that a step changes, or null. While nobody can see that object, a game at
    /// rest may leave this where it stands, to go on from there when the game steps again.
    virtual const Object* onlyChangesLookOf() const { return nullptr; }
    /// The one object whose look is all that a step changes until this ends, where its end only starts another motion
    /// of that look, as an idle that calls the next does; null for anything else. A window steps it as seldom as a
    /// loop while the object is seen, and at the turn of its end (`untilSwitch`); a game that draws nothing steps it
    /// at every turn.
    virtual const Object* onlyChainsLookOf() const { return nullptr; }
    /// Seconds until a step changes that look at once rather than by degrees, as a loop that shows another picture at
    /// a moment does; infinite where nothing does. A loop stepped only now and then is stepped at that moment too.
    virtual double untilSwitch() const { return std::numeric_limits<double>::infinity(); }
    /// The same object as a task that takes itself off its clock, which a clock is given thousands of in a level;
    /// null for anything else.
    virtual ClockTask* asClockTask() { return nullptr; }
    const ClockTask* asClockTask() const { return const_cast<Animatable*>(this)->asClockTask(); }
    /// The same object as a clock, which a clock that paces its loops steps with the same pacing; null for anything
    /// else. Told without a cast, since it is asked of every entry at every paced step.
    virtual Clock* asClock() { return nullptr; }
    const Clock* asClock() const { return const_cast<Animatable*>(this)->asClock(); }
    /// A reference that keeps the object alive, which a clock holds it by. Each class makes it from itself, which
    /// spares the cast across to the counted side that a `Ref` made from a bare `Animatable*` takes.
    virtual Ref<Animatable> reference() = 0;

protected:
    ~Animatable() = default;
};

} // namespace skyrowan
