/*
 * Redirects a tween package from the object it was given to a named element, a copy, or both.
 * setTarget() settles what moves, startTweenTarget() puts a copy on the root just before the
 * tweens start, and customProcessing() turns a destination's name into coordinates. stop() removes
 * the copy, and a restartable package keeps its source so that the next start can make another.
 */
#include "game/field/effects/actions/TweenPackageExtended.h"

#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "game/animation/actions/TweenPackageConfig.h"
#include "game/field/effects/actions/TweenPackageMaskStyle.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/ui/views/DialogViewSharingController.h"
#include "game/ui/views/UIUtil.h"

namespace skyrowan {
namespace {

/// When the last tween that scales has ended its first run.
double endOfScaling(const TweenPackageConfig& config) {
    double end = 0;
    for (const TweenConfig* tween : config.tweens) {
        const Value& properties = tween->targetProperties;
        if (properties.has("scale") || properties.has("scaleX") || properties.has("scaleY")) {
            // A tween with delay 0.2 and duration 0.3 ends at 0.5; without scaling tweens the
            // result is 0. Repeats are not counted.
            end = std::max(end, tween->delay + tween->duration);
        }
    }
    return end;
}

class KindsAnswer final : public TweenPackageKinds {
public:
    Ref<TweenPackage> makeSpecialKind(const TweenPackageConfig& config) override {
        return TweenPackageExtended::makeFor(config);
    }
};

} // namespace

void TweenPackageExtended::answerKinds(Context& context) {
    context.provide<TweenPackageKinds, KindsAnswer>();
}

Ref<TweenPackage> TweenPackageExtended::makeFor(const TweenPackageConfig& config) {
    // A target name or a copy wins over a mask when the configuration has both; null means that
    // neither special kind is wanted.
    if (config.targetName || config.cloneTarget) {
        return make<TweenPackageExtended>();
    }
    return config.maskTargetName ? make<TweenPackageMaskStyle>() : nullptr;
}

void TweenPackageExtended::setTarget(DisplayObject* target) {
    // Kept from the first call, because liftCopyOntoRoot() calls this again with the source of the
    // copy, which is not always the object first given.
    if (!_primeTarget) {
        _primeTarget = target;
    }
    Ref<DisplayObject> moved = target;
    if (const std::string name = config().targetName.value_or(""); !name.empty()) {
        moved = context().one<DialogViewSharingController>().getDisplayObjectByName(name);
    }
    if (moved && config().cloneTarget) {
        _cloneSource = moved;
        moved = UIUtil::getDisplayObjectClone(_cloneSource);
    }
    TweenPackage::setTarget(moved);
}

void TweenPackageExtended::startTweenTarget() {
    if (_cloneSource && _cloneSource->stage()) {
        liftCopyOntoRoot();
    }
    // A name that finds nothing leaves no target, and the package then starts no tweens.
    if (_target) {
        TweenPackage::startTweenTarget();
    }
}

void TweenPackageExtended::liftCopyOntoRoot() {
    // A copy without a parent has not been shown yet or was taken down by stop(); it is replaced
    // by a fresh one, which takes the source's present look.
    if (!_target->parent()) {
        _target->dispose();
        setTarget(_cloneSource);
    }
    if (!_target) {
        return;
    }
    const Point pivot{_target->pivotX(), _target->pivotY()};
    const Matrix toStage = _cloneSource->getTransformationMatrix(_cloneSource->stage());
    // The copy's position is where its pivot lies on the stage, so the pivot is mapped too. A
    // pivot of (10, 0) under a scale of 2 and an offset of (100, 50) lands at (120, 50), and the
    // copy covers its source.
    const Point position = toStage.transformPoint(pivot);
    _target->setTransformationMatrix(toStage);
    _target->setPivotX(pivot.x);
    _target->setPivotY(pivot.y);
    _target->moveTo(position.x, position.y);
    MobileRoot::instance().addChild(_target);
}

void TweenPackageExtended::customProcessing(Tween& tween, const TweenConfig& tweenConfig) {
    const Value& properties = tweenConfig.targetProperties;
    if (!properties.has("destinationName")) {
        return;
    }
    const std::string name = properties["destinationName"].toString();
    const Ref<DisplayObject> destination =
        name.empty() ? _primeTarget : context().one<DialogViewSharingController>().getDisplayObjectByName(name);
    if (!destination || !destination->stage()) {
        return;
    }
    const Rectangle bounds = destination->getBounds(destination->stage());
    // A copy sits on the root and takes the stage point as it is.
    const bool isLocal = _target->stage() && destination.get() != _primeTarget.get() && !_cloneSource;
    const Point arrival = isLocal ? _target->globalToLocal(bounds.center()) : bounds.center();
    tween.moveTo(arrival.x, arrival.y);
    if (properties["scaleToDestination"]) {
        // The smaller ratio counts: bounds of 50 by 80 against a target of 100 by 100 give 0.5.
        scaleToDestination(std::min(bounds.width / _target->width(), bounds.height / _target->height()));
    }
}

void TweenPackageExtended::scaleToDestination(double factor) {
    const double beginning = endOfScaling(config());
    // The fitting takes the time left after the configured scaling, so the two do not overlap:
    // with a cycle of 1 and scaling until 0.5, it runs from 0.5 to 1. A target without size gives
    // a factor that is not finite and is skipped.
    if (beginning < cycleDuration() && std::isfinite(factor)) {
        clock().tween(_target, cycleDuration() - beginning).setDelay(beginning).scaleTo(factor);
    }
}

void TweenPackageExtended::stop(bool callCompleteHandler, bool resetTarget) {
    if (_target && config().cloneTarget) {
        DisposeUtil::disposeDisplayObject(_target);
        _target->removeFromParent();
    }
    TweenPackage::stop(callCompleteHandler, resetTarget);
    if (!_restartable) {
        _primeTarget.reset();
        _cloneSource.reset();
    }
}

} // namespace skyrowan
