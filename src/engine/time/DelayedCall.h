#pragma once

#include "engine/time/ClockTask.h"

namespace skyrowan {

/// Calls a function after some seconds of its clock, once or repeatedly.
class DelayedCall final : public ClockTask {
public:
    /// A repeat count of 0 is endless. A delay of 0 or less fires at each step.
    void construct(Callback<> function, double delay, int repeatCount = 1);
    void advanceTime(double seconds) override;
    /// Until the next call.
    double stillFor() const override;

    const Callback<>& function() const { return _function; }
    double totalTime() const { return _delay; }
    double currentTime() const { return _elapsed; }
    /// How many calls are still to come; 0 is endless.
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

private:
    void fire();
    void letGo() override { _function = nullptr; }

    Callback<> _function;
    double _delay = 0;
    double _elapsed = 0;
    int _repeatCount = 1;
};

} // namespace skyrowan
