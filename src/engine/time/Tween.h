#pragma once

#include "engine/time/ClockTask.h"
#include "engine/time/Transitions.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Moves named properties of a target (see `Property`) from where they stand after its delay to their end values.
///
///     clock.tween(star, 0.3, "easeOut").moveTo(10, 20).fadeTo(0).setOnComplete(callback(this, &Hud::onArrival));
class Tween : public ClockTask {
public:
    /// Every member has its initialiser. Provided rather than defaulted, so that `make`'s `new Tween()` runs it
    /// without first clearing the whole object, as value-initialisation does for a class with an implicit one.
    Tween() {}
    /// The target may be null, for a tween that only calls back.
    void construct(Object* target, double seconds, Transition transition = {});
    /// Makes it as new, but leaves it on its clock.
    virtual Tween& reset(Object* target, double seconds, Transition transition = {});
    void advanceTime(double seconds) override;
    /// Leaves the target's looks (`Property::isOnlyLookOf`) where they stand until the tween's end, unless it calls
    /// back at its updates; a cancellation or a reset first sets them where the tween had come. Once an update has
    /// left every track so, the steps until the end only count the time.
    void advanceUnseen(double seconds) override;
    /// The target of an endless tween that calls nobody back.
    const Object* onlyChangesLookOf() const override;
    /// The target of a tween that runs once, calls nobody back before its end and is told that its end only starts
    /// the next motion of the same look (`setChainsLook`).
    const Object* onlyChainsLookOf() const override;
    /// Until the end of a tween that chains a look; infinite for any other.
    double untilSwitch() const override;

    /// Throws when the target has no such property.
    virtual Tween& animate(std::string_view property, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double scale) { return animate("scaleX", scale).animate("scaleY", scale); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }
    /// Takes a map from data: the name of a setter below ("delay", "onComplete"…) sets that, any other is animated.
    Tween& configure(const Value& settings);

    Tween& setTransition(Transition transition);
    Tween& setDelay(double seconds);
    /// How many times it runs in all; 0 is endless.
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    /// Every second run goes backwards.
    Tween& setReverse(bool reverse);
    Tween& setRoundToInt(bool round);
    /// Called after the delay, before the start values are read.
    Tween& setOnStart(Callback<> function);
    Tween& setOnUpdate(Callback<> function);
    Tween& setOnRepeat(Callback<> function);
    /// Called when the tween has left its clock; never after a cancellation.
    Tween& setOnComplete(Callback<> function);
    /// Put on this tween's clock when it completes.
    Tween& setNextTween(Tween* next);
    /// Tells that the end of this tween only starts another motion that changes nothing but how the target looks, as
    /// a hand that glides back and forth does: a window may then step it as seldom as a loop (`Clock::Pacing`), and
    /// still at the turn of its end.
    Tween& setChainsLook(bool chains = true);

    Object* target() const { return _target; }
    bool animatesProperty(std::string_view property) const;
    double totalTime() const { return _duration; }
    /// Negative during a delay.
    double currentTime() const { return _run.time; }
    /// The eased share of the way.
    double progress() const;
    double delay() const { return _run.delay; }
    int repeatCount() const { return _run.repeatCount; }
    double repeatDelay() const { return _run.repeatDelay; }
    bool reverse() const { return _run.reverse; }
    const Callback<>& onUpdate() const { return _held.onUpdate; }
    const Callback<>& onComplete() const { return _held.onComplete; }
    Tween* nextTween() const { return _held.next; }

protected:
    /// Sets the target's properties for the current `progress`; the update callback follows.
    virtual void update();
    /// Whether `update` sets no more than the tracks, as this class's does.
    virtual bool updatesOnlyTracks() const { return true; }
    void letGo() override;
    /// Throws when the target has no such property.
    const Property& propertyOf(std::string_view name) const;

private:
    struct Track {
        const Property* property = nullptr;
        double start = 0;
        double end = 0;
    };

    /// Most tweens move a few properties, which are kept without an allocation; a track keeps its index.
    class Tracks {
    public:
        std::size_t size() const { return _count; }
        Track& operator[](std::size_t index) { return index < NEAR ? _near[index] : _far[index - NEAR]; }
        const Track& operator[](std::size_t index) const { return index < NEAR ? _near[index] : _far[index - NEAR]; }
        void push_back(const Track& track);

    private:
        static constexpr std::size_t NEAR = 4;
        std::array<Track, NEAR> _near;
        std::vector<Track> _far;
        std::size_t _count = 0;
    };

    /// All that `reset` forgets, apart from what is held.
    struct Run {
        Tracks tracks;
        double time = 0;
        double progress = 0;
        double delay = 0;
        double repeatDelay = 0;
        int repeatCount = 1;
        int cycle = 0;
        bool started = false;
        bool reverse = false;
        bool roundToInt = false;
        bool chainsLook = false;
        /// While a step that nobody sees leaves the looks, and whether one of them was left.
        bool holdsLooks = false;
        bool owesLooks = false;
        /// The last update left every track where it stood and nobody is called at updates, so the unseen steps
        /// before the end, which would do the same, leave the update out.
        bool skipsUpdates = false;
        /// Such a step has left `progress` to be worked out when it is asked for.
        bool isProgressDue = false;
    };

    struct Held {
        Ref<Object> target;
        Ref<Tween> next;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onRepeat;
        Callback<> onComplete;
    };

    void advance(double seconds, bool isUnseen);
    /// The eased share of the way at the time reached.
    double easedProgress() const;
    /// Works out the progress that the steps since the last update left due, before what it depends on changes.
    void settleProgress();
    /// Returns the time that is left over for the next cycle.
    double advanceCycle(double seconds, bool isUnseen);
    bool isHeldLook(const Track& track) const;
    void set(const Track& track);
    /// Sets the looks that steps nobody saw left where they stood.
    void showHeldLooks();
    /// False when the function cancelled or reset the tween.
    template <class Function>
    bool survives(const Function& function);
    bool repeat();
    void finish();

    Weak<Object> _target;
    Transition _transition;
    double _duration = 0;
    int _resets = 0;
    Run _run;
    Held _held;
};

} // namespace skyrowan
