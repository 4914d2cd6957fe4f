#pragma once

#include <cmath>

namespace skyrowan {

/// A position or an offset in the plane.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    double distanceTo(Point other) const { return (other - *this).length(); }
    /// The same direction at another length; no offset stays none.
    Point withLength(double newLength) const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

/// An upright rectangle, which holds its left and top edges but not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool contains(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    /// All zero when they do not meet.
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest rectangle around both; an empty one does not count.
    Rectangle united(const Rectangle& other) const;
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    bool operator==(const Rectangle&) const = default;
};

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    /// `outer * inner` applies `inner` first.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point transformPoint(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped corners.
    Rectangle transformBounds(const Rectangle& bounds) const;
    double determinant() const { return a * d - b * c; }
    /// A matrix that flattens the plane has no inverse; the result then maps everything to the origin.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace skyrowan
