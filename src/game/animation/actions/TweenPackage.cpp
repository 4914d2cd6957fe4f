/*
 * Builds a package of tweens from a configuration entry and plays it on a clock of its own, which
 * hangs on the main clock while the package runs. The first start captures the target's place and
 * scale, schedules the end and adds the tweens, whose end values are worked out from that capture.
 * When the time is up, the clock is detached and the finish waits for the target's next frame
 * event. Stopping clears the clock and the capture flag, so that a restartable package captures
 * afresh. The attached clocks are also listed in the context, through which removeTweens reaches
 * the running packages.
 */
#include "game/animation/actions/TweenPackage.h"

#include "engine/core/Property.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/easing/BezierTween.h"
#include "foundation/utils/ObjectUtils.h"
#include "game/animation/actions/TweenPackageConfig.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"

#include <limits>

namespace skyrowan {
namespace {

/// The clocks of the packages that run in the game.
struct AttachedClocks {
    std::vector<Ref<Clock>> clocks;
};

std::vector<Ref<Clock>>& attachedClocks() {
    return context().one<AttachedClocks>().clocks;
}

// A custom configuration replaces the common one as the source, and an empty name takes the whole
// source as the entry. An entry without "tweens" is logged and gives none, which makes tween
// return none as well.
Ref<TweenPackageConfig> findConfig(std::string_view name, const Value& customConfig) {
    const Value source = customConfig.valueOr(Config::getAnimationConfig(TweenPackage::CONFIGS_OBJECT_NAME));
    const Value entry = name.empty() ? source : ObjectUtils::getValue(source, name);
    if (ObjectUtils::getValue(entry, "tweens").isNull()) {
        Log::error(fmt::format("Tween config for {} not found.", name.empty() ? "custom config" : name));
        return nullptr;
    }
    return make<TweenPackageConfig>(entry);
}

Ref<TweenPackage> makePackageFor(const TweenPackageConfig& config) {
    // A special kind that cannot be made falls back to a plain package.
    if (Ref<TweenPackage> special =
            config.asksForSpecialKind() ? context().get<TweenPackageKinds>().makeSpecialKind(config) : nullptr) {
        return special;
    }
    return make<TweenPackage>();
}

/// Things often grow from nothing, and nothing can be measured by a scale of 0.
double asDivisor(double scale) {
    return scale != 0 ? scale : 1;
}

} // namespace

/// Plays the package's cycles, and knows what they move.
class TweenPackage::PackageClock final : public Clock {
public:
    void construct(const TweenPackage& package) {
        Clock::construct();
        _package = &package;
    }
    const Object* onlyChangesLookOf() const override {
        const TweenPackage* package = _package.get();
        return package ? package->onlyChangesLookOf() : nullptr;
    }
    const Object* onlyChainsLookOf() const override {
        const TweenPackage* package = _package.get();
        return package ? package->onlyChainsLookOf() : nullptr;
    }
    double untilSwitch() const override {
        // Infinity means that no switch is coming; a finite time is given only while the package
        // chains its target's look.
        const TweenPackage* package = _package.get();
        return package && package->onlyChainsLookOf() ? package->untilTimeUp()
                                                      : std::numeric_limits<double>::infinity();
    }

private:
    // Weak because the package owns this clock: a strong reference back would keep both alive for
    // good.
    Weak<const TweenPackage> _package;
};

Ref<TweenPackage> TweenPackage::tween(DisplayObject* target, std::string_view configName, Callback<> onComplete,
                                      const Value& customConfig, bool paused, bool captureTarget, bool restartable) {
    const auto config = configName.empty() && customConfig.isNull() ? nullptr : findConfig(configName, customConfig);
    if (!config) {
        return nullptr;
    }
    const Ref<TweenPackage> package = makePackageFor(*config);
    package->_config = config;
    package->setTarget(target);
    if (!package->_target) {
        return nullptr;
    }
    package->setCompleteHandler(std::move(onComplete));
    package->setRestartable(restartable);
    package->calculateDuration();
    // Captures and adds the tweens even for a paused package. They stand still until start puts
    // the clock on the main one, and start then skips the capture. The duration must be known by
    // now, since the end is scheduled from it.
    if (captureTarget) {
        package->startTweenTarget();
    }
    if (!paused) {
        package->start();
    }
    return package;
}

void TweenPackage::removeTweens(const DisplayObject* target) {
    // Only attached clocks are listed, so a package that has not been started keeps its tweens.
    for (Clock* clock : attachedClocks()) {
        clock->removeTweens(target);
    }
}

void TweenPackage::setTarget(DisplayObject* target) {
    const auto* block = as<LayoutBlock>(target);
    // A particle scene inside a block is moved itself, instead of the block around it.
    _target = block && is<ParticleAnimationScene>(block->element()) ? block->element() : target;
}

Clock& TweenPackage::clock() {
    if (!_clock) {
        _clock = make<PackageClock>(*this);
    }
    return *_clock;
}

const Object* TweenPackage::onlyChangesLookOf() const {
    return _duration == ENDLESS ? _target.get() : nullptr;
}

const Object* TweenPackage::onlyChainsLookOf() const {
    return _chainsLook && _duration >= 0 && _isCaptured ? _target.get() : nullptr;
}

double TweenPackage::untilTimeUp() const {
    // Both times are read from the package's own clock, so time spent off the main clock does not
    // count.
    return _clock ? std::max(0.0, _timeUpAt - _clock->elapsedTime()) : 0;
}

void TweenPackage::calculateDuration() {
    bool isEndless = _config->repeatCount <= 0;
    for (const TweenConfig* tween : _config->tweens) {
        // A cycle lasts as long as its longest tween. A delay of 0.2 and two runs of 0.5 make 1.2,
        // and three such cycles make 3.6. The package is endless if its own count is 0 or less, or
        // if one tween has a count of 0.
        _cycleDuration = std::max(_cycleDuration, tween->delay + tween->duration * tween->repeatCount);
        isEndless |= tween->repeatCount == 0;
    }
    _duration = isEndless ? ENDLESS : _cycleDuration * _config->repeatCount;
}

void TweenPackage::start() {
    if (_target && !_isCaptured) {
        startTweenTarget();
    }
    if (!_target) {
        _restartable = false;
        return;
    }
    _paused = false;
    // Starting a running package again must not add its clock twice, here or to the list.
    if (!Clock::main().contains(&clock())) {
        Clock::main().add(_clock);
        attachedClocks().push_back(_clock);
    }
}

void TweenPackage::startTweenTarget() {
    // Off the stage there is nothing to measure against, so the identity matrix stands in, with a
    // scale of 1.
    const Matrix toStage = _target->stage() ? _target->getTransformationMatrix(_target->stage()) : Matrix();
    _capture = Capture{_target->x(), _target->y(), _target->scaleX(), _target->scaleY(),
                       toStage.a,    toStage.d,    _target->parent()};
    _isCaptured = true;
    // An endless package has a duration of -1 and gets no scheduled end.
    if (_duration >= 0) {
        clock().delayCall(callback(this, &TweenPackage::onTimeUp), _duration);
        _timeUpAt = clock().elapsedTime() + _duration;
    }
    tweenCycle();
    if (_cycleDuration > 0 && _config->repeatCount != 1) {
        // The first cycle has just been added, so a count of 3 leaves 2. An endless count comes
        // out as 0. The check above keeps a cycle without length from being repeated.
        const int furtherCycles = std::max(_config->repeatCount - 1, 0);
        clock().repeatCall(callback(this, &TweenPackage::tweenCycle), _cycleDuration, furtherCycles);
    }
}

void TweenPackage::tweenCycle() {
    if (!_target) {
        return;
    }
    for (const TweenConfig* tween : _config->tweens) {
        // A tween without properties moves nothing, yet its delay and duration still count towards
        // the cycle, so it can serve as a pause.
        if (!tween->targetProperties.isNull()) {
            addTween(*tween);
        }
    }
}

void TweenPackage::addTween(const TweenConfig& config) {
    const Ref<Tween> tween = config.bezier
                                 ? Ref<Tween>(make<BezierTween>(_target, config.duration, config.ease, *config.bezier))
                                 : make<Tween>(_target, config.duration, config.ease);
    tween->setDelay(config.delay).setRepeatCount(config.repeatCount).setReverse(config.reverse);
    customProcessing(*tween, config);
    for (const auto& [key, number] : config.targetProperties.members()) {
        auto [name, endValue] = endValueOf(key, number.toNumber());
        const Property* property = _target->findProperty(name);
        if (!property) {
            continue;
        }
        if (config.runsBackwards()) {
            // The configured value becomes the starting point and the present one the end. With
            // alpha at 1 and a configured 0, alpha jumps to 0 at once, before any delay, and is
            // tweened back to 1.
            const double present = property->get(*_target);
            property->set(*_target, std::exchange(endValue, present));
        }
        tween->animate(name, endValue);
    }
    clock().add(tween);
}

/// The property that a key stands for, and the value that its number stands for.
std::pair<std::string_view, double> TweenPackage::endValueOf(std::string_view key, double number) const {
    // Needs the capture made in startTweenTarget. Measuring from it, not from the present state,
    // lets repeated cycles aim at the same place instead of drifting on.
    const Capture& captured = *_capture;
    if (key == "x" || key == "y") {
        const double stageScale = key == "x" ? captured.stageScaleX : captured.stageScaleY;
        // Both axes are fractions of the stage width, so equal numbers give equal distances. At a
        // stage width of 1000 and a stage scale of 0.5, 0.1 becomes 200.
        return {key, number * DisplayManager::stageWidth() / asDivisor(stageScale)};
    }
    if (key == "targetX") {
        // Counts in widths of the target at its captured scale, even if it is scaled differently
        // now. With x captured at 100, a captured scale of 1, and a width of 100 at a present
        // scale of 0.5, the number 0.5 leads to 200.
        return {"x", captured.x + number * _target->width() * captured.scaleX / asDivisor(_target->scaleX())};
    }
    if (key == "targetY") {
        return {"y", captured.y + number * _target->height() * captured.scaleY / asDivisor(_target->scaleY())};
    }
    if (key == "scale" || key == "scaleX" || key == "scaleY") {
        // Scales multiply the captured one: 2 on a captured 0.5 ends at 1. The uniform "scale"
        // goes by the horizontal one.
        return {key, number * (key == "scaleY" ? captured.scaleY : captured.scaleX)};
    }
    return {key, key == "rotation" ? toRadians(number) : number};
}

void TweenPackage::onTimeUp() {
    if (!_target) {
        finish();
        return;
    }
    // From here on only the target holds the package, so disposing it leaves nothing behind.
    detachClock();
    // The callback must match the one that endCycles removes, or a stop before the next frame
    // would leave the finish pending.
    _target->addEventListener(DisplayObject::ENTER_FRAME, callback(this, &TweenPackage::finish));
}

void TweenPackage::stop(bool callCompleteHandler, bool resetTarget) {
    // Comes before the handlers, so that one which starts the package again meets an empty clock
    // and makes a new capture.
    endCycles();
    // A paused package may already have changed its target, since capturing early applies the
    // starting values of backward tweens.
    if (resetTarget || _paused) {
        putTargetBack();
    }
    if (callCompleteHandler) {
        // The handlers are dropped before they are called, so one that a handler sets for the next
        // run survives.
        completeHandlerCall(true);
    } else {
        setCompleteHandler(nullptr);
    }
    if (!_restartable) {
        _target.reset();
    }
    // A handler may have started it again.
    _paused = !_isCaptured || !_target;
}

void TweenPackage::discard() {
    endCycles();
    setCompleteHandler(nullptr);
    _target.reset();
    _paused = true;
}

void TweenPackage::endCycles() {
    _isCaptured = false;
    // The listener can be removed only while the target is held, so callers release the target
    // after this.
    if (_target) {
        _target->removeEventListener(DisplayObject::ENTER_FRAME, callback(this, &TweenPackage::finish));
    }
    detachClock();
    // Drops the tweens and the scheduled end, which would otherwise carry over into the next
    // start.
    clock().purge();
}

void TweenPackage::detachClock() {
    Clock::main().remove(_clock);
    std::erase(attachedClocks(), _clock.get());
}

void TweenPackage::putTargetBack() {
    if (!_target || !_capture) {
        return;
    }
    // The position is relative to the parent, so it means nothing once the target has moved to
    // another one. The scale is put back either way; other tweened properties, such as rotation,
    // are not captured and stay as they are.
    if (_target->parent() == _capture->parent.get()) {
        _target->moveTo(_capture->x, _capture->y);
    }
    _target->setScaleX(_capture->scaleX);
    _target->setScaleY(_capture->scaleY);
}

} // namespace skyrowan
