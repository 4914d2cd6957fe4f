#include "engine/display/Perspective.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// Keeps what lies at or behind the eye far outside the picture, not mirrored into it.
constexpr double LEAST_SHRINKAGE = 0.001;

Point3D mapDirection(const Matrix3D& m, const Point3D& p) {
    return {m.xAxis.x * p.x + m.yAxis.x * p.y + m.zAxis.x * p.z, m.xAxis.y * p.x + m.yAxis.y * p.y + m.zAxis.y * p.z,
            m.xAxis.z * p.x + m.yAxis.z * p.y + m.zAxis.z * p.z};
}

} // namespace

Matrix3D Matrix3D::from(const Matrix& flat) {
    return {{flat.a, flat.b, 0}, {flat.c, flat.d, 0}, {0, 0, 1}, {flat.tx, flat.ty, 0}};
}

Matrix3D Matrix3D::rotationX(double angle) {
    return {{1, 0, 0}, {0, std::cos(angle), std::sin(angle)}, {0, -std::sin(angle), std::cos(angle)}, {}};
}

Matrix3D Matrix3D::rotationY(double angle) {
    return {{std::cos(angle), 0, -std::sin(angle)}, {0, 1, 0}, {std::sin(angle), 0, std::cos(angle)}, {}};
}

Matrix3D Matrix3D::then(const Matrix3D& outer) const {
    return {mapDirection(outer, xAxis), mapDirection(outer, yAxis), mapDirection(outer, zAxis), outer.apply(origin)};
}

Camera Camera::facing(double width, double height, double fieldOfView) {
    return {{width / 2, height / 2}, std::max(width, 1.0) / (2 * std::tan(fieldOfView / 2))};
}

Point Camera::project(const Point3D& point) const {
    return center + (Point{point.x, point.y} - center) * (1 / std::max(shrinkageAt(point.z), LEAST_SHRINKAGE));
}

Point Camera::unproject(Point seen, const Matrix3D& plane) const {
    // Sliding every point along the line of sight to z = 0 turns the plane into a flat map that can be inverted.
    const Point slope = (seen - center) * (1 / focalLength);
    const auto slid = [slope](const Point3D& point) { return Point{point.x, point.y} - slope * point.z; };
    const Point xAxis = slid(plane.xAxis);
    const Point yAxis = slid(plane.yAxis);
    const Point origin = slid(plane.origin);
    return Matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y}.inverted().transformPoint(seen);
}

} // namespace skyrowan
