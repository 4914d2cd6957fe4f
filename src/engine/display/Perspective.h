#pragma once

#include "engine/core/Geometry.h"

namespace skyrowan {

/// A point in space; z grows away from the viewer.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Point3D&) const = default;
};

/// An affine transformation of space, given by where it takes the three axes and the origin.
struct Matrix3D {
    Point3D xAxis{1, 0, 0};
    Point3D yAxis{0, 1, 0};
    Point3D zAxis{0, 0, 1};
    Point3D origin;

    /// The same transformation of x and y; depth is left alone.
    static Matrix3D from(const Matrix& flat);
    static Matrix3D rotationX(double angle);
    static Matrix3D rotationY(double angle);

    Point3D apply(const Point3D& point) const {
        return {origin.x + (xAxis.x * point.x + yAxis.x * point.y + zAxis.x * point.z),
                origin.y + (xAxis.y * point.x + yAxis.y * point.y + zAxis.y * point.z),
                origin.z + (xAxis.z * point.x + yAxis.z * point.y + zAxis.z * point.z)};
    }
    /// This transformation followed by `outer`.
    Matrix3D then(const Matrix3D& outer) const;

    bool operator==(const Matrix3D&) const = default;
};

/// An eye that looks at the plane z = 0 from in front of a point of it.
struct Camera {
    Point center;
    double focalLength = 1;

    /// Looks at the middle of an area, whose width spans `fieldOfView` radians.
    static Camera facing(double width, double height, double fieldOfView = 1);

    /// By how much things at a depth shrink.
    double shrinkageAt(double z) const { return 1 + z / focalLength; }
    Point project(const Point3D& point) const;
    /// The point of a plane, in the plane's own coordinates, that is seen at `seen`.
    Point unproject(Point seen, const Matrix3D& plane) const;

    bool operator==(const Camera&) const = default;
};

} // namespace skyrowan
