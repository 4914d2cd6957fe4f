#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"

#include <algorithm>

namespace skyrowan {

/// The box around a growing set of points, in which even a rectangle without area counts.
class Extent {
public:
    void include(Point point) {
        _least = {std::min(_least.x, point.x), std::min(_least.y, point.y)};
        _most = {std::max(_most.x, point.x), std::max(_most.y, point.y)};
    }
    void include(const Rectangle& area) {
        include(area.topLeft());
        include(area.bottomRight());
    }
    /// All zero without any point.
    Rectangle rectangle() const {
        const bool hasPoints = _least.x <= _most.x && _least.y <= _most.y;
        return hasPoints ? Rectangle::fromEdges(_least.x, _least.y, _most.x, _most.y) : Rectangle{};
    }

private:
    Point _least{INFINITE, INFINITE};
    Point _most{-INFINITE, -INFINITE};
};

} // namespace skyrowan
