#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class Clock;
class DisplayObject;
class FlyingObjectConfig;
class Tween;

/// Flies an object to a point along a configured curve.
class FlyAnimationHelper {
public:
    FlyAnimationHelper() = delete;

    /// The end is in the space of the target's parent. Without a target or an end it calls back at once and gives no
    /// tween. 0 seconds means the configured time; the clock and the space are by default the field's.
    static Tween* startFly(DisplayObject* target, std::optional<Point> end, FlyingObjectConfig* config,
                           Callback<> onComplete = nullptr, double seconds = 0, bool removeOnComplete = true,
                           Clock* clock = nullptr, DisplayObject* space = nullptr);

private:
    /// Mirrors a composite curve given as pairs of numbers ("0.25,0.1,0.25,1"), as `invert` mirrors a path.
    static std::string invertTransition(std::string_view transition);
};

} // namespace skyrowan
