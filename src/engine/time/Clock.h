#pragma once

#include "engine/time/DelayedCall.h"
#include "engine/time/Tween.h"

#include <cstdint>
#include <vector>

namespace skyrowan {

/// Advances what it holds in the order of adding; what is added during a step begins with the next. A clock may be
/// put on another, and stands still while it is on none.
class Clock : public Object, public Animatable {
public:
    /// The game's in use (`HostTime`), which its display advances.
    static Clock& main();

    /// Keeps the object alive until it is removed. One that is here already keeps its place and id; null gives 0.
    ClockId add(Animatable* object);
    bool contains(const Animatable* object) const;
    /// Only takes it off: a tween goes on where it stood when it is added again.
    void remove(const Animatable* object);

    /// Adds a tween, for the caller to fill. Keep its `id()`, a `Ref` to it, or hand it to a `Scope`.
    Tween& tween(Object* target, double seconds, Transition transition = {});
    /// A delay of 0 fires at the next step.
    DelayedCall& delayCall(Callback<> function, double seconds);
    /// A count of 0 is endless.
    DelayedCall& repeatCall(Callback<> function, double interval, int repeatCount = 0);

    /// These cancel for good. An id that is not pending here is ignored.
    void removeById(ClockId id);
    void removeTweens(const Object* target);
    void removeDelayedCalls(const Callback<>& function);
    void purge();

    bool containsId(ClockId id) const;
    bool containsTweens(const Object* target) const;
    bool containsDelayedCalls(const Callback<>& function) const;
    std::size_t size() const;

    /// Tells whether nobody can see an object.
    using SightTest = bool (*)(const Object&);

    /// How a window steps what only changes the look of an object (a loop: an endless tween that calls nobody back, a
    /// skeleton's endless loop, an endless tween package): not while nobody can see the object, and otherwise only at
    /// the turns that the object's pace divides, each such step taking all the time owed to it since its last. A loop
    /// so keeps the same place in its motion at the turns it is stepped, and changes the picture only as often as its
    /// motion needs.
    struct Pacing {
        SightTest isOutOfSight = nullptr;
        /// Turns between two steps of a loop that changes the look of a seen object; 1 steps it at every turn.
        int (*turnsBetween)(const Object&) = nullptr;
        /// The number of the first turn of those being taken, counted from any start, and how many are taken.
        std::int64_t firstTurn = 0;
        std::int64_t turns = 1;
        double turnSeconds = 1.0 / 60;
        /// A paced loop's switch of picture, or the end of an idle that chains the next, waits for the first turn
        /// from its moment on that this divides, so that it shows in a frame that the fastest loops draw anyway.
        int switchTurns = 1;
        /// Nobody sees anything: what is stepped takes its step unseen (`Animatable::advanceUnseen`).
        bool isUnseen = false;
    };

    /// An error in one entry is reported, and the others still advance.
    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }
    Clock* asClock() final { return this; }
    /// When all that it holds is at rest, a step of any length changes only `elapsedTime`.
    bool isAtRest() const override;
    /// Until the first that it holds changes, in the time of the clock that holds this one.
    double stillFor() const override;
    /// Also counts as at rest what only changes the look of an object that `isOutOfSight`, here and on the clocks
    /// that it holds.
    bool isAtRest(SightTest isOutOfSight) const;
    double stillFor(SightTest isOutOfSight) const;
    /// A step of a game at rest, which leaves standing what only changes the look of an object that `isOutOfSight`.
    void passTimeAtRest(double seconds, SightTest isOutOfSight);
    /// A step of `pacing.turns` turns, paced as told.
    void advancePaced(double seconds, const Pacing& pacing);
    /// Seconds over which steps paced so, from `pacing.firstTurn` on, would change nothing; 0 when the next does.
    double stillFor(const Pacing& pacing) const;
    double elapsedTime() const { return _elapsedTime; }
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale; }

private:
    /// Emptied on removal and erased after the step, so that positions hold while it runs. The ids rise along the
    /// entries, which is how a task and an id are found.
    struct Entry {
        Ref<Animatable> object;
        ClockTask* task = nullptr;
        ClockId id = 0;
        /// Time that a paced loop was not stepped by, which its next step takes.
        double owed = 0;
        /// The same task as a delayed call, which only counts its time however a step is paced, and so is stepped
        /// without being asked what it changes: a clock holds one for each wait of the board's timeline.
        DelayedCall* call = nullptr;
    };

    template <class Predicate>
    void cancelIf(Predicate matches);
    /// Without a test, as at any step.
    void advance(double seconds, const Pacing* pacing);
    void vacate(Entry& entry);

    std::vector<Entry> _entries;
    /// Entries emptied since the last step erased them; a step with none left to erase scans nothing.
    std::size_t _vacant = 0;
    double _elapsedTime = 0;
    double _timeScale = 1;
    bool _advancing = false;
};

} // namespace skyrowan
