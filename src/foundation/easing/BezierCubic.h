#pragma once

#include "engine/time/Transitions.h"

namespace skyrowan {

/// The easing curve from (0, 0) to (1, 1) with two control points, as in CSS's cubic-bezier().
class BezierCubic {
public:
    /// `x1` and `x2` are clamped into 0…1; `y1` and `y2` may overshoot.
    static Easing bezier(double x1, double y1, double x2, double y2);
};

} // namespace skyrowan
