#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace skyrowan {

class Clock;
class DisplayObject;
class FlyingObjectConfig;
class Tween;

/// Flies an object along a configured curve.
// TODO(screen): the flight; it ends at once yet.
class FlyAnimationHelper {
public:
    static Tween* startFly(DisplayObject*, std::optional<Point> /*end*/, FlyingObjectConfig*, Callback<> onEnd,
                           double /*seconds*/, bool /*removeAtEnd*/, Clock*, DisplayObject* /*space*/) {
        onEnd();
        return nullptr;
    }
};

} // namespace skyrowan
