#pragma once

#include <numbers>
#include <optional>

namespace vespry {

inline constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

/// A position or an offset; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const;
    /// Of size 0 where the two do not meet.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both, also if one has no size.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// The map that applies this one first and `outer` after it.
    Matrix then(const Matrix& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }

    /// Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace vespry
