#include "engine/time/Clock.h"

#include "engine/core/Faults.h"
#include "engine/time/HostTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {

namespace {

auto holds(const Animatable* object) {
    return [object](const auto& entry) { return object && entry.object.get() == object; };
}

/// The entry of a task that this clock holds, found by its id: entries keep the order of their ids, also once
/// vacated.
template <class Entries>
auto entryOf(Entries& entries, const ClockTask& task) {
    const auto found = std::ranges::lower_bound(entries, task.id(), {}, &std::ranges::range_value_t<Entries>::id);
    return found != entries.end() && found->task == &task ? found : entries.end();
}

auto isTweenOf(const Object* target) {
    return [target](const auto& entry) {
        const Tween* tween = as<Tween>(entry.task);
        return target && tween && tween->target() == target;
    };
}

auto isCallOf(const Callback<>& function) {
    return [function](const auto& entry) {
        const DelayedCall* call = as<DelayedCall>(entry.task);
        return call && call->function() == function;
    };
}

constexpr auto IS_OCCUPIED = [](const auto& entry) { return entry.object != nullptr; };

} // namespace

Clock& Clock::main() {
    return HostTime::inUse().mainClock();
}

ClockId Clock::add(Animatable* object) {
    ClockTask* task = object ? object->asClockTask() : nullptr;
    // A task knows the clock that holds it, so only other objects need the entries searched: a clock is given
    // thousands of fresh tweens and calls in a level.
    if (task) {
        if (task->_clock.get() == this) {
            return task->_id;
        }
    } else if (const auto found = std::ranges::find_if(_entries, holds(object)); found != _entries.end()) {
        return found->id;
    }
    if (!object || (task && task->hasEnded())) {
        return 0;
    }
    // The game's numbering, within which the ids also rise along this clock's entries.
    int& last = HostTime::inUse().lastTaskId;
    last = std::max(last, _entries.empty() ? 0 : _entries.back().id) + 1;
    const ClockId id = last;
    // Each is counted as itself, which spares the cast across that a bare interface needs.
    _entries.push_back({task ? Ref<Animatable>(task) : object->reference(), task, id, 0, as<DelayedCall>(task)});
    if (task) {
        if (task->_clock) {
            task->_clock->remove(task);
        }
        task->_clock = this;
        task->_id = id;
    }
    return id;
}

bool Clock::contains(const Animatable* object) const {
    return std::ranges::any_of(_entries, holds(object));
}

void Clock::remove(const Animatable* object) {
    const ClockTask* task = object ? object->asClockTask() : nullptr;
    const auto found =
        task && task->_clock.get() == this ? entryOf(_entries, *task) : std::ranges::find_if(_entries, holds(object));
    if (found != _entries.end()) {
        vacate(*found);
    }
}

Tween& Clock::tween(Object* target, double seconds, Transition transition) {
    const auto tween = make<Tween>(target, seconds, std::move(transition));
    add(tween);
    return *tween;
}

DelayedCall& Clock::delayCall(Callback<> function, double seconds) {
    return repeatCall(std::move(function), seconds, 1);
}

DelayedCall& Clock::repeatCall(Callback<> function, double interval, int repeatCount) {
    const auto call = make<DelayedCall>(std::move(function), interval, repeatCount);
    add(call);
    return *call;
}

template <class Predicate>
void Clock::cancelIf(Predicate matches) {
    for (Entry& entry : _entries) {
        if (!matches(entry)) {
            continue;
        }
        ClockTask* task = entry.task;
        vacate(entry);
        if (task) {
            task->cancel();
        }
    }
}

void Clock::vacate(Entry& entry) {
    if (entry.object) {
        ++_vacant;
    }
    if (entry.task) {
        entry.task->_clock = nullptr;
    }
    // The id stays, so that the entries keep the order of their ids.
    entry.object = nullptr;
    entry.task = nullptr;
}

void Clock::removeById(ClockId id) {
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    if (found != _entries.end() && found->id == id && found->object) {
        ClockTask* task = found->task;
        vacate(*found);
        if (task) {
            task->cancel();
        }
    }
}

void Clock::removeTweens(const Object* target) {
    cancelIf(isTweenOf(target));
}

void Clock::removeDelayedCalls(const Callback<>& function) {
    cancelIf(isCallOf(function));
}

void Clock::purge() {
    cancelIf(IS_OCCUPIED);
}

bool Clock::containsId(ClockId id) const {
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    return found != _entries.end() && found->id == id && found->object;
}

bool Clock::containsTweens(const Object* target) const {
    return std::ranges::any_of(_entries, isTweenOf(target));
}

bool Clock::containsDelayedCalls(const Callback<>& function) const {
    return std::ranges::any_of(_entries, isCallOf(function));
}

std::size_t Clock::size() const {
    return _entries.size() - _vacant;
}

bool Clock::isAtRest() const {
    return isAtRest(nullptr);
}

double Clock::stillFor() const {
    return stillFor(nullptr);
}

bool Clock::isAtRest(SightTest isOutOfSight) const {
    return std::isinf(stillFor(isOutOfSight));
}

double Clock::stillFor(SightTest isOutOfSight) const {
    return stillFor(Pacing{isOutOfSight});
}

namespace {

/// Sums of turns miss a moment by this much.
constexpr double SWITCH_ROUNDING = 1e-6;

/// The first turn from `first` on that `every` divides, counted from `first`, and 1 for `first` itself.
std::int64_t turnsToDue(std::int64_t first, int every) {
    const std::int64_t remainder = ((first % every) + every) % every;
    return (remainder == 0 ? 0 : every - remainder) + 1;
}

/// What a step paced so takes for a loop's object: a loop's, and in a window that paces them, that of a chain of
/// looks while it is seen; null for what is stepped at every turn.
const Object* pacedLookOf(const Animatable& object, const Clock::Pacing& pacing) {
    if (const Object* shown = object.onlyChangesLookOf()) {
        return shown;
    }
    if (!pacing.turnsBetween) {
        return nullptr;
    }
    const Object* chained = object.onlyChainsLookOf();
    return chained && !pacing.isOutOfSight(*chained) ? chained : nullptr;
}

/// The turns between two steps of what a paced step takes for `shown`. A chain of looks keeps at least to the turns of
/// the switches, so that its first step, which comes before its object's pace is known, falls in a frame drawn anyway.
int paceOf(const Animatable& object, const Object& shown, const Clock::Pacing& pacing) {
    const int pace = std::max(1, pacing.turnsBetween(shown));
    return object.onlyChangesLookOf() ? pace : std::max(pace, pacing.switchTurns);
}

} // namespace

double Clock::stillFor(const Pacing& pacing) const {
    constexpr double ALWAYS = std::numeric_limits<double>::infinity();
    if (!(_timeScale > 0)) {
        return ALWAYS;
    }
    double still = ALWAYS;
    for (const Entry& entry : _entries) {
        const Animatable* object = entry.object.get();
        if (!object || object->isAtRest()) {
            continue;
        }
        if (!pacing.isOutOfSight) {
            still = std::min(still, object->stillFor());
        } else if (const Object* shown = pacedLookOf(*object, pacing); shown && pacing.isOutOfSight(*shown)) {
            continue;
        } else if (shown && pacing.turnsBetween) {
            // Still over the turns before the one at which it is next stepped.
            std::int64_t due = turnsToDue(pacing.firstTurn, paceOf(*object, *shown, pacing));
            // Or at the turn at which it shows another picture, which no pace puts off.
            const double switchTurns = (object->untilSwitch() - entry.owed) / pacing.turnSeconds;
            if (switchTurns < static_cast<double>(due)) {
                const std::int64_t at =
                    std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(switchTurns - SWITCH_ROUNDING)));
                due = std::min(due, at - 1 + turnsToDue(pacing.firstTurn + at - 1, std::max(1, pacing.switchTurns)));
            }
            still = std::min(still, due <= 1 ? 0.0 : static_cast<double>(due) * pacing.turnSeconds * _timeScale);
        } else if (const Clock* clock = object->asClock()) {
            still = std::min(still, clock->stillFor(pacing));
        } else {
            still = std::min(still, object->stillFor());
        }
        if (still <= 0) {
            return 0;
        }
    }
    return still / _timeScale;
}

void Clock::advanceTime(double seconds) {
    advance(seconds, nullptr);
}

void Clock::passTimeAtRest(double seconds, SightTest isOutOfSight) {
    const Pacing pacing{isOutOfSight};
    advance(seconds, &pacing);
}

void Clock::advancePaced(double seconds, const Pacing& pacing) {
    advance(seconds, &pacing);
}

void Clock::advance(double seconds, const Pacing* pacing) {
    const double step = seconds * _timeScale;
    if (_advancing || !(step > 0)) {
        return;
    }
    _advancing = true;
    _elapsedTime += step;
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        Animatable* object = _entries[i].object;
        if (!object) {
            continue;
        }
        if (DelayedCall* call = _entries[i].call) {
            guarded([&] { call->advanceTime(step); });
            continue;
        }
        if (!pacing || !pacing->isOutOfSight) {
            guarded([&] { object->advanceTime(step); });
            continue;
        }
        const Object* shown = pacedLookOf(*object, *pacing);
        if (shown && pacing->isOutOfSight(*shown)) {
            continue;
        }
        if (shown && pacing->turnsBetween) {
            Entry& entry = _entries[i];
            entry.owed += step;
            // Due when one of the turns taken is one that its pace divides.
            const bool isSwitchDue = entry.owed >= object->untilSwitch() - SWITCH_ROUNDING &&
                                     turnsToDue(pacing->firstTurn, std::max(1, pacing->switchTurns)) <= pacing->turns;
            const bool isDue =
                turnsToDue(pacing->firstTurn, paceOf(*object, *shown, *pacing)) <= pacing->turns || isSwitchDue;
            if (!isDue) {
                continue;
            }
            const double owed = std::exchange(entry.owed, 0);
            guarded([&] { object->advanceTime(owed); });
            continue;
        }
        // What no longer only loops goes on from now: what was owed to its loop is left behind with it.
        _entries[i].owed = 0;
        if (Clock* clock = object->asClock()) {
            guarded([&] { clock->advance(step, pacing); });
        } else if (pacing->isUnseen) {
            guarded([&] { object->advanceUnseen(step); });
        } else {
            guarded([&] { object->advanceTime(step); });
        }
    }
    _advancing = false;
    if (_vacant > 0) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.object; });
        _vacant = 0;
    }
}

} // namespace skyrowan
