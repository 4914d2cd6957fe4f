#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace skyrowan {

/// Lays a smooth chain of cubic Bezier curves through points.
class InterpolationUtil {
public:
    InterpolationUtil() = delete;

    /// The anchors with two control points between each pair. Two anchors come back as they are; fewer give nothing.
    static std::vector<Point> getSplinesPoints(const std::vector<Point>& anchors);
};

} // namespace skyrowan
