#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace skyrowan {

class BoosterBoneAnimation;
class BoosterMobile;
class GameStateView;

/// Makes the bone animation that carries a booster to its cell, one at a time.
class BoosterAnimationFactory : public Object {
public:
    void construct(GameStateView* screen);

    /// Ignored while the current animation has not yet applied its booster or is still shown.
    void init(BoosterMobile* booster, Point position);
    /// Whether the booster's icon flies to the cell before the animation's apply step, which `apply` then starts.
    bool needFlyingObject() const { return _needFlyingObject; }
    const Ref<BoosterBoneAnimation>& animation() const { return _animation; }
    /// Starts the current animation's apply step and forgets it.
    void apply();
    void destroy();

protected:
    virtual Ref<BoosterBoneAnimation> factoryMethod(int boosterId);

private:
    Weak<GameStateView> _screen;
    Ref<BoosterBoneAnimation> _animation;
    bool _needFlyingObject = true;
};

} // namespace skyrowan
