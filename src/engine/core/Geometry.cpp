/*
 * Works out the longer operations on points, rectangles and affine matrices. All return new values
 * and leave their operands as they were.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace skyrowan {

Point Point::withLength(double newLength) const {
    // A zero offset has no direction, and dividing by its length would give NaN.
    const double current = length();
    return current > 0 ? *this * (newLength / current) : *this;
}

bool Rectangle::contains(const Rectangle& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    // Rectangles apart give crossed edges: spans 0 to 10 and 20 to 30 share left 20 and right 10,
    // a width of -10, which counts as empty.
    const Rectangle shared = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                       std::min(bottom(), other.bottom()));
    return shared.isEmpty() ? Rectangle{} : shared;
}

Rectangle Rectangle::united(const Rectangle& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Maps one corner and the two sides, and moves the corner back by whatever part of a side is
// negative. With a = 0, b = 1, c = -1, d = 0, a 4 by 2 rectangle at the origin has sides (0, 4)
// and (-2, 0), giving x = -2, y = 0, width 2, height 4.
Rectangle Matrix::transformBounds(const Rectangle& bounds) const {
    const Point corner = transformPoint(bounds.topLeft());
    const Point across{a * bounds.width, b * bounds.width};
    const Point down{c * bounds.height, d * bounds.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double area = determinant();
    if (area == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    // The offset is undone too: with a = 2, d = 1, tx = 6 and the rest 0, the area is 2 and the
    // new tx is -3, so x = (x' - 6) / 2.
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

} // namespace skyrowan
