#include "engine/display/Shape.h"

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// How far an ellipse's outline may lie inside the true curve.
constexpr double CURVE_TOLERANCE = 0.05;

/// Positive when the way from a over b to c bends clockwise on the screen.
double bend(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// For a triangle that runs clockwise.
bool isInTriangle(Point point, Point a, Point b, Point c) {
    return bend(a, b, point) >= 0 && bend(b, c, point) >= 0 && bend(c, a, point) >= 0;
}

bool runsClockwise(const std::vector<Point>& outline) {
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += bend({}, outline[i], outline[(i + 1) % outline.size()]);
    }
    return area >= 0;
}

/// A corner of a clockwise outline that can be cut off with its two neighbours; the outline's size when none can.
std::size_t findEar(const std::vector<Point>& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point a = outline[(i + count - 1) % count];
        const Point b = outline[i];
        const Point c = outline[(i + 1) % count];
        const auto intrudes = [&](Point p) { return p != a && p != b && p != c && isInTriangle(p, a, b, c); };
        if (bend(a, b, c) == 0 || (bend(a, b, c) > 0 && std::ranges::none_of(outline, intrudes))) {
            return i;
        }
    }
    return count;
}

/// A multiple of four, so that the outline reaches the box on all sides.
int sidesFor(double radius) {
    const double sides = PI * std::sqrt(radius / (2 * CURVE_TOLERANCE));
    return std::clamp(toInt32(std::ceil(sides / 4)), 3, 64) * 4;
}

} // namespace

void Shape::dispose() {
    clear();
    DisplayObject::dispose();
}

void Shape::beginFill(std::uint32_t color, double alpha) {
    _fillColor = color;
    _fillAlpha = alpha;
}

void Shape::drawRectangle(double x, double y, double width, double height) {
    drawPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

void Shape::drawCircle(double centerX, double centerY, double radius) {
    drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

void Shape::drawEllipse(double x, double y, double width, double height) {
    const Point center{x + width / 2, y + height / 2};
    const Point radii{std::abs(width) / 2, std::abs(height) / 2};
    const int sides = sidesFor(std::max(radii.x, radii.y));
    const auto rim = [&](int side) {
        const double angle = 2 * PI * (side % sides) / sides;
        return center + Point{radii.x * std::cos(angle), radii.y * std::sin(angle)};
    };
    for (int side = 0; side < sides; ++side) {
        addTriangle(center, rim(side), rim(side + 1));
    }
}

void Shape::drawPolygon(std::vector<Point> outline) {
    if (!runsClockwise(outline)) {
        std::reverse(outline.begin(), outline.end());
    }
    for (std::size_t count = outline.size(); count >= 3; --count) {
        const std::size_t ear = findEar(outline);
        if (ear == count) {
            return;
        }
        addTriangle(outline[(ear + count - 1) % count], outline[ear], outline[(ear + 1) % count]);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void Shape::addTriangle(Point a, Point b, Point c) {
    if (bend(a, b, c) > 0) {
        _triangles.push_back(Patch::triangle(a, b, c));
        _triangles.back().tint(_fillColor, _fillAlpha);
        setRequiresRedraw();
    }
}

void Shape::clear() {
    _triangles.clear();
    setRequiresRedraw();
}

DisplayObject* Shape::hitTest(Point localPoint) {
    const auto isHit = [localPoint](const Patch& triangle) {
        const auto& corners = triangle.corners;
        return isInTriangle(localPoint, corners[0].position(), corners[1].position(), corners[2].position());
    };
    return acceptsTouchAt(localPoint) && std::ranges::any_of(_triangles, isHit) ? this : nullptr;
}

void Shape::render(Painter& painter) {
    painter.draw(_triangles, Brush{});
}

Rectangle Shape::localBounds() const {
    return Patch::boundsOf(_triangles);
}

} // namespace skyrowan
