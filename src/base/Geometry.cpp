/*
 * Works out rectangles and affine maps in doubles, with edges derived from position and size.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vespry {

double Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Spans 0 to 10 and 15 to 20 give left = 15 and a width of 10 - 15 = -5, which counts as empty
    // and becomes 0.
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? Rect{left, top, 0, 0} : shared;
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(rect.topLeft());
    // The mapped edges; a negative part moves the corner and still adds to the size. A quarter
    // turn (a 0, b 1, c -1, d 0) of a 4 x 2 rectangle at the origin gives across (0, 4) and down
    // (-2, 0), hence x -2, y 0, size 2 x 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Stricter than a test for 0: it also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

} // namespace vespry
