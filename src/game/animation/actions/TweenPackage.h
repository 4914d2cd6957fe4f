#pragma once

#include "game/animation/actions/Action.h"
#include "game/session/Service.h"

#include <functional>
#include <optional>
#include <string_view>

namespace skyrowan {

class Clock;
class DisplayObjectContainer;
class Tween;
class TweenConfig;
class TweenPackageConfig;

/// Plays a configured set of tweens on one display object. It ends a frame after its length has passed, and only while
/// the target is on the stage.
class TweenPackage : public Action {
public:
    /// The entry of the animation configuration that holds the packages by name.
    static constexpr std::string_view CONFIGS_OBJECT_NAME = "tweenPackageAnimations";

    /// Without a target or such a package it gives none and never calls back. `customConfig` stands for the map of
    /// packages or, without a name, for the package itself. Capturing reads the target's place and size.
    static Ref<TweenPackage> tween(DisplayObject* target, std::string_view configName, Callback<> onComplete = nullptr,
                                   const Value& customConfig = {}, bool paused = false, bool captureTarget = true,
                                   bool restartable = false);
    /// The packages themselves go on, and still end when their time is up.
    static void removeTweens(const DisplayObject* target);

    void start() override;
    /// Resetting, which a paused package always does, puts back position and scale only.
    void stop(bool callCompleteHandler = false, bool resetTarget = false) override;
    /// A prepared package holds its clock and the clock's calls hold it: this ends both.
    void discard() override;
    /// Tells that the package changes nothing but how its target looks, and that its end only starts another motion of
    /// that look, as an idle stir that waits for the next does: a window may then step it as seldom as a loop
    /// (`Clock::Pacing`), and still at the turn of its end.
    void setChainsLook(bool chains = true) { _chainsLook = chains; }

protected:
    virtual void setTarget(DisplayObject* target);
    /// Captures the target and schedules the run.
    virtual void startTweenTarget();
    /// Sees each tween after its timing is set and before its properties are.
    virtual void customProcessing(Tween&, const TweenConfig&) {}

    Clock& clock();
    /// The target of an endless package whose tweens move nothing else, which a plain package's do not.
    virtual const Object* onlyChangesLookOf() const;
    /// The target of a package that ends and is told that it chains a look; none of a kind that moves more.
    virtual const Object* onlyChainsLookOf() const;
    /// Until the package's time is up, once it chains a look.
    double untilTimeUp() const;
    const TweenPackageConfig& config() const { return *_config; }
    double cycleDuration() const { return _cycleDuration; }
    bool isCaptured() const { return _isCaptured; }

private:
    struct Capture {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double stageScaleX = 1;
        double stageScaleY = 1;
        Weak<DisplayObjectContainer> parent;
    };

    void calculateDuration();
    void tweenCycle();
    void addTween(const TweenConfig& config);
    std::pair<std::string_view, double> endValueOf(std::string_view key, double number) const;
    void onTimeUp();
    void finish() { stop(true); }
    /// Ends the running cycles and what waits for them, and lets go of the main clock.
    void endCycles();
    void detachClock();
    void putTargetBack();

    class PackageClock;

    Ref<TweenPackageConfig> _config;
    Ref<Clock> _clock;
    /// Outlasts the run.
    std::optional<Capture> _capture;
    double _cycleDuration = 0;
    /// On the package's clock.
    double _timeUpAt = 0;
    bool _isCaptured = false;
    bool _chainsLook = false;
};

/// Makes the package of a kind that moves another element than its target or masks one, for a configuration that asks
/// for it (`TweenPackageConfig::asksForSpecialKind`; no other is asked about); those kinds dress dialogs and the board
/// (`TweenPackageExtended::answerKinds`). When it gives none, the package is a plain one.
class TweenPackageKinds : public Service {
public:
    virtual Ref<TweenPackage> makeSpecialKind(const TweenPackageConfig& /*config*/) { return nullptr; }
};

} // namespace skyrowan
