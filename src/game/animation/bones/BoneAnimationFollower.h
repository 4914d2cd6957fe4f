#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <string>

namespace skyrowan {

class DisplayObject;
class IBoneAnimation;
class JuggleBone;
class Skeleton;

/// Keeps a display object at a bone of an animation; only the position follows. The animation keeps it alive.
class BoneAnimationFollower : public Object {
public:
    /// Waits for an animation that is still loading. Without `selfUpdate`, the owner calls `update`.
    void bind(DisplayObject* target, IBoneAnimation* animation, const std::string& boneName, bool selfUpdate = true);
    void release();
    void update();

    /// Whether the bone was found.
    virtual bool isReady() const = 0;
    /// In the space of the animation.
    virtual Point getBonePosition() const = 0;

protected:
    virtual EventName animationInitCompleteEventName() const;
    /// Without an animation of its kind or such a bone, it forgets the bone that it had.
    virtual void initTargetBone(IBoneAnimation* animation, const std::string& boneName) = 0;

private:
    void onAnimationReady();

    Ref<DisplayObject> _target;
    Weak<IBoneAnimation> _animation;
    std::string _wantedBone;
    bool _updatesItself = true;
};

/// Follows a bone of a `SkeletalAnimation`.
class BoneAnimationFollowerSkeletal : public BoneAnimationFollower {
public:
    bool isReady() const override { return _skeleton != nullptr; }
    Point getBonePosition() const override;

protected:
    void initTargetBone(IBoneAnimation* animation, const std::string& boneName) override;

private:
    Ref<Skeleton> _skeleton;
    std::string _boneName;
};

/// Follows a bone of a `TweenAnimation`, by its position within its parent bone.
class BoneAnimationFollowerTween : public BoneAnimationFollower {
public:
    bool isReady() const override { return _bone != nullptr; }
    Point getBonePosition() const override;

protected:
    void initTargetBone(IBoneAnimation* animation, const std::string& boneName) override;

private:
    Ref<JuggleBone> _bone;
};

/// Makes the follower that fits an animation.
class BoneAnimationFollowerFactory {
public:
    BoneAnimationFollowerFactory() = delete;

    /// None for an animation without bones; a missing argument is logged as well.
    static Ref<BoneAnimationFollower> createFollower(DisplayObject* target, IBoneAnimation* animation,
                                                     const std::string& boneName, bool selfUpdate = true);
};

} // namespace skyrowan
