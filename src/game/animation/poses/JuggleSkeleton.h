#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/Animatable.h"
#include "game/animation/poses/JuggleAnimation.h"

namespace skyrowan {

class JuggleSkeletonData;
class JuggleSkinData;

/// Shows a pose-tween skeleton, and plays one animation at a time while it is on a clock.
class JuggleSkeleton : public Sprite, public Animatable {
public:
    void construct(JuggleSkeletonData* data) { setData(data); }
    /// Throws without data, and when a bone is its own ancestor.
    void setData(JuggleSkeletonData* data);
    void dispose() override;
    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }

    /// Stops the current animation without calling its handler; false, and nothing changes, for an unknown name.
    bool playAnimation(std::string_view animationName, int repeatCount = 1, bool playImmediately = true,
                       JuggleAnimation::Handler completeHandler = nullptr);
    /// Stays the current one after it has ended.
    JuggleAnimation* currentAnimation() const { return _animation; }
    /// Bones that the skin does not list go back to their own look.
    void setSkin(std::string_view skinName);

    JuggleBone* findBone(std::string_view boneName) const;
    JuggleSkinData* findSkin(std::string_view skinName) const;
    /// Throws for the empty name.
    JuggleAnimationData* getAnimationDataByName(std::string_view animationName) const;

    /// These go by the size that the file states, not by the pictures.
    double width() const override;
    double height() const override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:
    void clear();
    void attach(JuggleBone& bone);

    Ref<JuggleSkeletonData> _data;
    std::vector<Ref<JuggleBone>> _bones;
    Ref<JuggleAnimation> _animation;
};

} // namespace skyrowan
