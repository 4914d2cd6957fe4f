#pragma once

#include "game/effects/IBoneAnimation.h"

namespace skyrowan {

class BaseAnimationProperties;

/// Makes the bone animation that a record describes.
// TODO(effects): everything.
class AnimationCreateHelper {
public:
    static Ref<IBoneAnimation> createAnimation(BaseAnimationProperties*) { return make<IBoneAnimation>(); }
};

} // namespace skyrowan
