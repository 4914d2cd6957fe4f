/*
 * Runs a bare number through the clock by wrapping it in an object with a "value" property, whose
 * setter reports changes. Calls that need no time are finished before the function returns; the
 * others end in finish, which reports the last value and then completion.
 */
#include "foundation/easing/TweenNumber.h"

#include "engine/core/Property.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr ClockId NOTHING_SCHEDULED = -1;

/// A number that tells its changes.
class TweenedNumber : public Object {
public:
    void construct(double value, Callback<double> onUpdate, Callback<> onComplete) {
        _value = value;
        _onUpdate = std::move(onUpdate);
        _onComplete = std::move(onComplete);
    }

    const Property* findProperty(std::string_view name) const override {
        static constexpr Property PROPERTIES[] = {
            Property::of<&TweenedNumber::value, &TweenedNumber::setValue>("value"),
        };
        return Property::find(PROPERTIES, name);
    }

    double value() const { return _value; }

    void setValue(double value) {
        // The new value is stored before the callback runs, and setting an equal value reports
        // nothing.
        if (std::exchange(_value, value) != value) {
            _onUpdate(value);
        }
    }

    void finish() {
        // The final value is reported even if it did not change, so a tween between equal numbers
        // still gives one update before completion.
        _onUpdate.callOnce(_value);
        _onComplete.callOnce();
    }

private:
    double _value = 0;
    Callback<double> _onUpdate;
    Callback<> _onComplete;
};

double numberOrZero(double number) {
    return std::isnan(number) ? 0 : number;
}

} // namespace

ClockId TweenNumber::tween(double from, double to, double duration, Callback<double> onUpdate, Callback<> onComplete,
                           Transition transition) {
    if (!onUpdate && !onComplete) {
        return NOTHING_SCHEDULED;
    }
    from = numberOrZero(from);
    to = numberOrZero(to);
    const auto number = make<TweenedNumber>(from, onUpdate, onComplete);
    // Written as a negation so that a NaN duration is caught along with zero and negative ones.
    // The update is reported only if the two numbers differ, and completion follows within this
    // call.
    if (!(duration > 0)) {
        number->setValue(to);
        onComplete();
        return NOTHING_SCHEDULED;
    }

    const Callback<> finish = callback(number, &TweenedNumber::finish);
    // Nothing would change on the way, so a delayed call keeps the duration and the completion
    // without a tween.
    if (from == to) {
        return Clock::main().delayCall(finish, duration).id();
    }
    return Clock::main().tween(number, duration, std::move(transition)).animate("value", to).setOnComplete(finish).id();
}

} // namespace skyrowan
