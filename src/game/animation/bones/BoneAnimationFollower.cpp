/*
 * Keeps a display object at the place of one bone by converting the bone's position into the space
 * of the object's parent. The factory picks the subclass by the animation's type and binds it.
 * Binding either looks the bone up at once or, for an animation that is still loading, stores the
 * request and repeats it on the init-complete event. The subclasses do the lookup and read the
 * position, which may be read only while `isReady` is true. Updates then come from the animation's
 * own ENTER_FRAME or from the owner calling `update`.
 */
#include "game/animation/bones/BoneAnimationFollower.h"

#include "engine/skeleton/SkeletonView.h"
#include "foundation/Log.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/bones/TweenAnimation.h"
#include "game/animation/poses/JuggleBone.h"
#include "game/animation/poses/JuggleSkeleton.h"

namespace skyrowan {
namespace {

void logRefusal(std::string_view reason, const DisplayObject* target, const IBoneAnimation* animation,
                const std::string& boneName) {
    std::string text = fmt::format("[BoneAnimationFollowerFactory] createFollower | {}", reason);
    if (target) {
        const std::string name = target->name().empty() ? "" : "(name=" + target->name() + ")";
        text += fmt::format(" Target{}:{}", name, target->className().qualifiedName);
    }
    if (animation) {
        text += fmt::format(" Animation(skeletonName={} animationName={}):{}", animation->skeletonName(),
                            animation->currentAnimationName(), animation->className().qualifiedName);
    }
    Log::error(text + (boneName.empty() ? "null" : boneName));
}

} // namespace

void BoneAnimationFollower::bind(DisplayObject* target, IBoneAnimation* animation, const std::string& boneName,
                                 bool selfUpdate) {
    // Undoes an earlier binding first, so listeners don't pile up, and a call that is refused
    // below leaves the follower unbound.
    release();
    if (!target || !animation || boneName.empty()) {
        return;
    }
    _target = target;
    _animation = animation;
    _wantedBone = boneName;
    _updatesItself = selfUpdate;
    // No scope holds these listeners: it would keep the follower alive after the animation has been disposed.
    if (!animation->isReady() && !animation->graphicsType().empty()) {
        // An animation without a graphics type is not waited for: it goes straight to the lookup,
        // even when it is not ready.
        animation->addEventListener(animationInitCompleteEventName(),
                                    callback(this, &BoneAnimationFollower::onAnimationReady));
        return;
    }
    initTargetBone(animation, boneName);
    // When the bone was not found, no frame listener is added, and the follower stays idle until
    // it is bound again.
    if (selfUpdate && isReady()) {
        animation->addEventListener(DisplayObject::ENTER_FRAME, callback(this, &BoneAnimationFollower::update));
    }
}

void BoneAnimationFollower::onAnimationReady() {
    // The name is passed as a reference to the follower's own field, which works because `release`
    // leaves `_wantedBone` alone. If the animation reports completion without being ready, `bind`
    // goes back to waiting.
    bind(_target, _animation, _wantedBone, _updatesItself);
}

void BoneAnimationFollower::release() {
    if (_animation) {
        // Nothing records which of the two listeners was added, so both are removed.
        _animation->removeEventListener(animationInitCompleteEventName(),
                                        callback(this, &BoneAnimationFollower::onAnimationReady));
        _animation->removeEventListener(DisplayObject::ENTER_FRAME, callback(this, &BoneAnimationFollower::update));
    }
    _target.reset();
    _animation.reset();
    // A null animation makes the subclass drop its bone, so `isReady` turns false and `update` no
    // longer reaches the emptied `_target`.
    initTargetBone(nullptr, {});
}

void BoneAnimationFollower::update() {
    if (isReady() && _animation && _target->parent()) {
        const Point position = _animation->localToSpace(getBonePosition(), _target->parent());
        _target->moveTo(position.x, position.y);
    }
}

EventName BoneAnimationFollower::animationInitCompleteEventName() const {
    return IBoneAnimation::EVENT_INIT_COMPLETE;
}

Point BoneAnimationFollowerSkeletal::getBonePosition() const {
    // `value` throws for a missing bone, so this relies on the check that `initTargetBone` made;
    // call it only while `isReady` is true.
    return _skeleton->bonePosition(_boneName).value();
}

void BoneAnimationFollowerSkeletal::initTargetBone(IBoneAnimation* animation, const std::string& boneName) {
    const auto* skeletal = as<SkeletalAnimation>(animation);
    _skeleton = skeletal && skeletal->getBonePosition(boneName) ? skeletal->skeletonView()->skeleton() : nullptr;
    _boneName = boneName;
}

Point BoneAnimationFollowerTween::getBonePosition() const {
    return {_bone->x(), _bone->y()};
}

void BoneAnimationFollowerTween::initTargetBone(IBoneAnimation* animation, const std::string& boneName) {
    const auto* tweened = as<TweenAnimation>(animation);
    _bone = tweened && tweened->juggleSkeleton() ? tweened->juggleSkeleton()->findBone(boneName) : nullptr;
}

Ref<BoneAnimationFollower> BoneAnimationFollowerFactory::createFollower(DisplayObject* target,
                                                                        IBoneAnimation* animation,
                                                                        const std::string& boneName, bool selfUpdate) {
    if (!target || !animation || boneName.empty()) {
        const char* missing = !target ? "Target" : !animation ? "Animation" : "Bone name";
        logRefusal(fmt::format("{} can not be null.", missing), target, animation, boneName);
        return nullptr;
    }
    Ref<BoneAnimationFollower> follower;
    if (is<SkeletalAnimation>(animation)) {
        follower = make<BoneAnimationFollowerSkeletal>();
    } else if (is<TweenAnimation>(animation)) {
        follower = make<BoneAnimationFollowerTween>();
    } else {
        return nullptr;
    }
    // The follower is returned even if its bone is not found yet, or not at all; `isReady` tells.
    follower->bind(target, animation, boneName, selfUpdate);
    return follower;
}

} // namespace skyrowan
