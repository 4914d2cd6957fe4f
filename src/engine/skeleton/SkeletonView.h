#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/time/Animatable.h"

namespace skyrowan {

/// Shows a skeleton, and plays its animations while it is on a clock.
class SkeletonView : public DisplayObject, public Animatable {
public:
    void construct(Ref<SkeletonData> data, double defaultMixTime = 0);
    /// Empties the tracks and drops the handlers; the owner takes the view off its clock.
    void dispose() override;

    const Ref<Skeleton>& skeleton() const { return _skeleton; }
    const Ref<AnimationState>& state() const { return _state; }

    void advanceTime(double seconds) override;
    void render(Painter& painter) override;

protected:
    /// Around the pictures that show.
    Rectangle localBounds() const override;

private:
    Ref<Skeleton> _skeleton;
    Ref<AnimationState> _state;
};

} // namespace skyrowan
