/*
 * Checks a layout block and a configuration record, then schedules two calls on the main clock:
 * action, which plays the animation inside the block, and a stop that calls the handlers. The two
 * derived starters supply the checks, the times and the action through virtual methods. The bone
 * starter works through a queue of names, with playNext handing itself to playOnce as the callback
 * that leads to the next name. A starter that is not restartable gives up its animation and
 * handlers when it stops, so a late action finds nothing to play.
 */
#include "game/animation/actions/BaseStarter.h"

#include "engine/time/Clock.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/views/records/TweenUIProperties.h"

namespace skyrowan {
namespace {

/// What a layout block holds, if that is a `T`.
template <class T>
T* elementOf(DisplayObject* target) {
    const auto* block = as<LayoutBlock>(target);
    return block ? as<T>(block->element()) : nullptr;
}

} // namespace

void BaseStarter::construct(DisplayObject* target, SerializableObject* config, Callback<> onComplete, bool paused,
                            bool restartable) {
    // Registered before the checks, so that a failed check can still report completion through
    // stop(true).
    setCompleteHandler(std::move(onComplete));
    if (!isConfigValid(config) || !isTargetValid(target)) {
        stop(true);
        return;
    }
    setTarget(target);
    setConfig(config);
    // Has to follow setTarget, because the flag is refused while there is no target.
    setRestartable(restartable);
    if (!paused) {
        start();
    }
}

void BaseStarter::start() {
    if (!_target || !isCurrentTargetValid()) {
        _restartable = false;
        return;
    }
    _paused = false;
    // Both times count from the start, not one after the other. With a delay of 1 and a duration
    // of 0.5, the stop comes first, and unless the starter is restartable the action then does
    // nothing. A negative duration counts as 0.
    Clock::main().delayCall(callback(this, &BaseStarter::action), _delay);
    Clock::main().delayCall(callback(this, [this] { stop(true); }), std::max(_duration, 0.0));
}

void BaseStarter::stop(bool callCompleteHandler, bool) {
    // The target goes before the handlers run, so they see none unless the starter is restartable.
    // A restartable starter skips both this and reset, and so keeps its handlers for the next run.
    if (!_restartable) {
        _target.reset();
    }
    _paused = true;
    if (callCompleteHandler) {
        completeHandlerCall();
    }
    if (!_restartable) {
        reset();
    }
}

void BaseStarter::setTarget(DisplayObject* target) {
    _target = target;
}

void BaseStarter::reset() {
    _target.reset();
    setCompleteHandler(nullptr);
}

void ParticlesStarter::setConfig(SerializableObject* config) {
    // The cast to a reference relies on isConfigValid having accepted the record, which construct
    // checks first.
    const auto& entry = dynamic_cast<const TweenParticlesUIProperties&>(*config);
    _delay = entry.delay;
    _duration = entry.callbackDelay;
}

void ParticlesStarter::setTarget(DisplayObject* target) {
    BaseStarter::setTarget(target);
    // The target stays the block, which action makes visible; what plays is the element inside it.
    _particles = elementOf<IParticleAnimation>(target);
}

bool ParticlesStarter::isTargetValid(DisplayObject* target) const {
    return elementOf<IParticleAnimation>(target) != nullptr;
}

bool ParticlesStarter::isConfigValid(SerializableObject* config) const {
    return is<TweenParticlesUIProperties>(config);
}

void ParticlesStarter::reset() {
    BaseStarter::reset();
    _particles.reset();
}

void ParticlesStarter::action() {
    if (_particles) {
        _target->setVisible(true);
        _particles->play();
    }
}

void BoneAnimationStarter::setConfig(SerializableObject* config) {
    _config = as<TweenBoneAnimationUIProperties>(config);
    _delay = _config->delay;
    _duration = _config->callbackDelay;
}

void BoneAnimationStarter::setTarget(DisplayObject* target) {
    BaseStarter::setTarget(target);
    _animation = elementOf<IBoneAnimation>(target);
}

bool BoneAnimationStarter::isTargetValid(DisplayObject* target) const {
    return elementOf<IBoneAnimation>(target) != nullptr;
}

bool BoneAnimationStarter::isConfigValid(SerializableObject* config) const {
    const auto* entry = as<TweenBoneAnimationUIProperties>(config);
    return entry && !entry->animationName.empty();
}

void BoneAnimationStarter::reset() {
    BaseStarter::reset();
    _animation.reset();
}

void BoneAnimationStarter::action() {
    if (!_animation) {
        return;
    }
    _target->setVisible(true);
    listNames();
    if (_animation->isReady()) {
        playNext();
    } else {
        waitForAnimation();
    }
}

void BoneAnimationStarter::listNames() {
    const auto names = StringUtils::split(StringUtils::trim(_config->animationName), ",");
    _names.assign(names.begin(), names.end());
    // Repeats of the last name become entries of the queue. "a,b" with a count of 3 gives a, b, b,
    // b and leaves the count at 1. A count of 0 or below adds nothing and is left for playLast to
    // handle.
    for (_repeatCount = _config->repeatCount; _repeatCount > 1; --_repeatCount) {
        _names.push_back(names.back());
    }
    _isSequence = _names.size() > 1;
}

void BoneAnimationStarter::waitForAnimation() {
    _animation->addListener(IBoneAnimation::EVENT_INIT_COMPLETE.text(),
                            callback(this, &BoneAnimationStarter::playNext));
    // Once both asset names are known there is no reason to hold the animation back for them, so
    // the wait is lifted.
    if (_animation->waitForAssetsNames() && _animation->loadAssetsEnabled() && !_animation->atlasName().empty() &&
        !_animation->skeletonName().empty()) {
        _animation->setWaitForAssetsNames(false);
    }
}

void BoneAnimationStarter::playNext() {
    // A local reference keeps the animation alive through the calls below, even if one of them
    // leads to reset.
    const Ref<IBoneAnimation> animation = _animation;
    if (!animation || _names.empty()) {
        return;
    }
    // The listener has done its work at the first call; left in place, another init event would
    // take a name off the queue early.
    animation->removeListener(IBoneAnimation::EVENT_INIT_COMPLETE.text(),
                              callback(this, &BoneAnimationStarter::playNext));
    const std::string name = _names.front();
    _names.pop_front();
    if (_names.empty()) {
        playLast(name);
        return;
    }
    animation->setToSetupPose();
    animation->playOnce(name, callback(this, &BoneAnimationStarter::playNext));
    animation->setToSetupPose();
}

void BoneAnimationStarter::playLast(const std::string& name) {
    const Ref<IBoneAnimation> animation = _animation;
    if (name.empty()) {
        return;
    }
    // A single name with a count of 1, or the end of a sequence, plays once and then hands over to
    // the current animation. A count of 0 makes the name itself current, and any count but 1 goes
    // on to play it with that count.
    if (_repeatCount == 1 || _isSequence) {
        animation->setToSetupPose();
        animation->playOnce(name, callback(animation, &IBoneAnimation::setToSetupPose));
        animation->playAnimation(animation->currentAnimationName());
    }
    if (_repeatCount == 0) {
        animation->setCurrentAnimationName(name);
    }
    if (_repeatCount != 1) {
        animation->playAnimation(name, _repeatCount);
    }
}

} // namespace skyrowan
