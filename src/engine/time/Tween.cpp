/*
 * Moves a target's properties from their present values to given end values as it is fed time, and
 * calls back along the way. Both ways of advancing run through `advance`, which calls
 * `advanceCycle` for each run of the tween that the step reaches; that moves the time, eases it to
 * a progress and has `update` write the tracks. `_run` holds the state of the current use, and
 * `_held` the target, next tween and callbacks, which are let go at the end. Since callbacks and
 * setters may cancel or reset the tween, `survives` decides whether a step goes on after them.
 */
#include "engine/time/Tween.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/core/Property.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>

namespace skyrowan {

namespace {

constexpr double SHORTEST_DURATION = 0.0001;

/// The property that objects of a class find by a name. Tweens ask for the same few names of the same few classes tens
/// of thousands of times a level, and a class answers from its fixed tables, through those of its bases; a slot holds
/// the last class and name that fell into it, and anything else is looked up in full.
class PropertyMemo {
public:
    const Property* find(const Object& target, std::string_view name) {
        const std::type_info* type = &typeid(target);
        Slot& slot = _slots[slotOf(type, name)];
        if (slot.type == type && slot.name == name) {
            return slot.property;
        }
        const Property* property = target.findProperty(name);
        if (property) {
            slot = {type, std::string(name), property};
        }
        return property;
    }

private:
    static constexpr std::size_t SLOTS = 64;

    struct Slot {
        const std::type_info* type = nullptr;
        std::string name;
        const Property* property = nullptr;
    };

    static std::size_t slotOf(const std::type_info* type, std::string_view name) {
        std::size_t key = reinterpret_cast<std::uintptr_t>(type) >> 4;
        key = key * 31 + name.size();
        if (!name.empty()) {
            key = key * 31 + static_cast<unsigned char>(name.front());
            key = key * 31 + static_cast<unsigned char>(name.back());
        }
        return key % SLOTS;
    }

    std::array<Slot, SLOTS> _slots;
};

/// NaN gives the least value too.
double atLeast(double least, double value) {
    return value > least ? value : least;
}

struct Setting {
    std::string_view name;
    void (*apply)(Tween&, const Value&);
};

template <class Type, Tween& (Tween::*Setter)(Type)>
void set(Tween& tween, const Value& value) {
    (tween.*Setter)(value.to<Type>());
}

constexpr Setting SETTINGS[] = {
    {"transition", [](Tween& tween, const Value& name) { tween.setTransition(name.toString()); }},
    {"delay", set<double, &Tween::setDelay>},
    {"repeatCount", set<int, &Tween::setRepeatCount>},
    {"repeatDelay", set<double, &Tween::setRepeatDelay>},
    {"reverse", set<bool, &Tween::setReverse>},
    {"roundToInt", set<bool, &Tween::setRoundToInt>},
    {"onStart", set<Callback<>, &Tween::setOnStart>},
    {"onUpdate", set<Callback<>, &Tween::setOnUpdate>},
    {"onRepeat", set<Callback<>, &Tween::setOnRepeat>},
    {"onComplete", set<Callback<>, &Tween::setOnComplete>},
    {"nextTween", set<Tween*, &Tween::setNextTween>},
};

} // namespace

void Tween::construct(Object* target, double seconds, Transition transition) {
    reset(target, seconds, std::move(transition));
}

Tween& Tween::reset(Object* target, double seconds, Transition transition) {
    // Needs the old target, tracks and progress, so it comes before they are replaced.
    showHeldLooks();
    revive();
    ++_resets;
    _run = {};
    _held = {.target = target};
    _target = target;
    _duration = atLeast(SHORTEST_DURATION, seconds);
    return setTransition(std::move(transition));
}

Tween& Tween::animate(std::string_view property, double endValue) {
    // Without a target nothing is added and the name is not checked. NaN marks a start that has
    // not been read yet; the first `update` after the delay fills it in.
    if (_target) {
        _run.tracks.push_back({&propertyOf(property), NOT_A_NUMBER, endValue});
        // The new track still needs its start value, so unseen steps must update again.
        _run.skipsUpdates = false;
    }
    return *this;
}

Tween& Tween::configure(const Value& settings) {
    for (const auto& [name, value] : settings.members()) {
        const auto* setting = std::ranges::find(SETTINGS, name, &Setting::name);
        if (setting != std::end(SETTINGS)) {
            setting->apply(*this, value);
        } else {
            animate(name, value.toNumber());
        }
    }
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    settleProgress();
    const double delay = atLeast(0, seconds);
    // Keeps the time already waited or run: a new tween stands at 0, a delay of 0.5 puts it at
    // -0.5, and a change to 0.2 then gives -0.5 + 0.5 - 0.2 = -0.2.
    _run.time += _run.delay - delay;
    _run.delay = delay;
    return *this;
}

Tween& Tween::setTransition(Transition transition) {
    settleProgress();
    _transition = std::move(transition);
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    _run.repeatCount = count;
    return *this;
}

Tween& Tween::setRepeatDelay(double seconds) {
    _run.repeatDelay = atLeast(0, seconds);
    return *this;
}

Tween& Tween::setReverse(bool reverse) {
    settleProgress();
    _run.reverse = reverse;
    return *this;
}

Tween& Tween::setRoundToInt(bool round) {
    _run.roundToInt = round;
    return *this;
}

Tween& Tween::setOnStart(Callback<> function) {
    _held.onStart = std::move(function);
    return *this;
}

Tween& Tween::setOnUpdate(Callback<> function) {
    _held.onUpdate = std::move(function);
    _run.skipsUpdates = false;
    return *this;
}

Tween& Tween::setOnRepeat(Callback<> function) {
    _held.onRepeat = std::move(function);
    return *this;
}

Tween& Tween::setOnComplete(Callback<> function) {
    _held.onComplete = std::move(function);
    return *this;
}

Tween& Tween::setNextTween(Tween* next) {
    _held.next = next;
    return *this;
}

Tween& Tween::setChainsLook(bool chains) {
    _run.chainsLook = chains;
    return *this;
}

const Object* Tween::onlyChangesLookOf() const {
    const bool callsBack = (_held.onStart && !_run.started) || _held.onUpdate || _held.onRepeat;
    return _run.repeatCount == 0 && !callsBack ? _target.get() : nullptr;
}

const Object* Tween::onlyChainsLookOf() const {
    const bool callsBack = (_held.onStart && !_run.started) || _held.onUpdate || _held.onRepeat;
    return _run.chainsLook && _run.repeatCount == 1 && !callsBack ? _target.get() : nullptr;
}

double Tween::untilSwitch() const {
    // The time runs from minus the delay to the duration.
    return onlyChainsLookOf() ? std::max(0.0, _duration - _run.time) : std::numeric_limits<double>::infinity();
}

bool Tween::animatesProperty(std::string_view property) const {
    for (std::size_t i = 0; i < _run.tracks.size(); ++i) {
        if (_run.tracks[i].property->name == property) {
            return true;
        }
    }
    return false;
}

void Tween::Tracks::push_back(const Track& track) {
    if (_count < NEAR) {
        _near[_count] = track;
    } else {
        _far.push_back(track);
    }
    ++_count;
}

const Property& Tween::propertyOf(std::string_view name) const {
    static PropertyMemo memo;
    const Property* property = memo.find(*_target, name);
    if (!property) {
        throw Error("{} has no property \"{}\" to tween", _target->className().name(), name);
    }
    return *property;
}

void Tween::advanceTime(double seconds) {
    advance(seconds, false);
}

void Tween::advanceUnseen(double seconds) {
    advance(seconds, true);
}

void Tween::advance(double seconds, bool isUnseen) {
    // A long step can cover several runs: with a duration of 1, a repeat count of 3 and no repeat
    // delay, 2.5 seconds leave 1.5, then 0.5, which ends halfway through the third run.
    while (seconds > TOLERANCE && !hasEnded()) {
        seconds = advanceCycle(seconds, isUnseen);
    }
}

template <class Function>
bool Tween::survives(const Function& function) {
    // Asking `hasEnded` alone is not enough: the function may reset the tween, which then runs on
    // with a new state that the old step must not touch.
    const int resets = _resets;
    guarded(function);
    return !hasEnded() && resets == _resets;
}

double Tween::advanceCycle(double seconds, bool isUnseen) {
    const double reached = _run.time + seconds;
    const bool atEnd = reached >= _duration - TOLERANCE;
    // Snapping to the duration makes the ratio exactly 1 at the end, whatever the rounding of the
    // summed steps.
    _run.time = atEnd ? _duration : reached;
    // Still waiting: a time of -0.5 and a step of 0.3 give -0.2, and nothing is called or set. The
    // same holds for the wait between repeats.
    if (_run.time <= TOLERANCE) {
        return 0;
    }
    // An empty callback changes nothing, so it is not called.
    if (!std::exchange(_run.started, true) && _held.onStart && !survives(_held.onStart)) {
        return 0;
    }

    // Its update would leave every track where it stands again.
    if (isUnseen && !atEnd && _run.skipsUpdates) {
        _run.isProgressDue = true;
        return 0;
    }
    _run.progress = easedProgress();
    _run.isProgressDue = false;
    // A look that nobody sees is read by nobody before the tween ends, unless its updates call somebody.
    _run.holdsLooks = isUnseen && !atEnd && !_held.onUpdate;
    const bool survived = survives([this] { update(); });
    _run.holdsLooks = false;
    if (!survived || (_held.onUpdate && !survives(_held.onUpdate)) || !atEnd) {
        return 0;
    }

    // 0 repeats without end, and above 1 there are runs left; 1 is the last run. The time past the
    // end goes to the next run, and is dropped if `onRepeat` ended or reset the tween.
    if (_run.repeatCount == 0 || _run.repeatCount > 1) {
        return repeat() ? reached - _duration : 0;
    }
    finish();
    return 0;
}

void Tween::update() {
    _run.owesLooks = false;
    bool leavesAll = _run.holdsLooks;
    // By index, since a setter may add to the tracks or end the tween.
    for (std::size_t i = 0; i < _run.tracks.size() && !hasEnded(); ++i) {
        Track& track = _run.tracks[i];
        // Read once and kept over the repeats, so each run begins from the same value. A held look
        // needs it too, for `showHeldLooks` to work out where the tween had come.
        if (std::isnan(track.start)) {
            track.start = track.property->get(*_target);
        }
        if (_run.holdsLooks && isHeldLook(track)) {
            _run.owesLooks = true;
        } else {
            set(track);
            leavesAll = false;
        }
    }
    _run.skipsUpdates = leavesAll && !_held.onUpdate && updatesOnlyTracks();
}

double Tween::progress() const {
    return _run.isProgressDue ? easedProgress() : _run.progress;
}

double Tween::easedProgress() const {
    const double ratio = _run.time / _duration;
    // Runs are counted from 0, so the second is the first to go backwards: a quarter of the way
    // into it, the curve is asked for 0.75.
    const bool backwards = _run.reverse && _run.cycle % 2 == 1;
    return _transition(backwards ? 1 - ratio : ratio);
}

void Tween::settleProgress() {
    if (std::exchange(_run.isProgressDue, false)) {
        _run.progress = easedProgress();
    }
}

bool Tween::isHeldLook(const Track& track) const {
    return track.property->isOnlyLookOf && track.property->isOnlyLookOf(*_target);
}

void Tween::set(const Track& track) {
    // `std::lerp` does not clamp, so a curve may overshoot: from 0 to 200, a progress of -0.1
    // gives -20.
    const double value = std::lerp(track.start, track.end, progress());
    track.property->set(*_target, _run.roundToInt ? roundHalfUp(value) : value);
}

void Tween::showHeldLooks() {
    // The debt is cleared first, so a setter that leads back here does not set the looks again.
    if (!std::exchange(_run.owesLooks, false) || !_target) {
        return;
    }
    for (std::size_t i = 0; i < _run.tracks.size() && _target; ++i) {
        const Track& track = _run.tracks[i];
        // A track added since the last update has no start yet, and setting it would write NaN.
        if (isHeldLook(track) && !std::isnan(track.start)) {
            guarded([&] { set(track); });
        }
    }
}

void Tween::letGo() {
    // Must come before the next line, which drops the reference that keeps the target alive.
    showHeldLooks();
    _held = {};
}

bool Tween::repeat() {
    _run.time = -_run.repeatDelay;
    ++_run.cycle;
    // A count of 3 goes to 2 and then to 1, the last run; 0 stays 0.
    if (_run.repeatCount > 1) {
        --_run.repeatCount;
    }
    return !_held.onRepeat || survives(_held.onRepeat);
}

void Tween::finish() {
    // Completing lets go of what is held, so it is taken first.
    const Held held = std::move(_held);
    // Read before `complete`, after which the tween has left its clock.
    Clock* const lastClock = clock();
    complete();
    // The next tween is on the clock before the callback runs, and the local `held` keeps the
    // callback in place even if it resets this tween.
    if (lastClock && held.next) {
        lastClock->add(held.next);
    }
    guarded(held.onComplete);
}

} // namespace skyrowan
