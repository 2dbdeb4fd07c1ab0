/*
 * Converts a layout element to whole points and splits its signed scale and free rotation into
 * positive scales, two flips and an angle within a quarter turn.
 */
#include "core/display/layout/CLayoutArea.h"

#include "base/Numbers.h"
#include "core/display/layout/LayoutElement.h"

#include <cmath>

namespace vespry {
namespace {

/// Keeps a corner that trigonometry has put at 9.999999999 on 10.
constexpr double TOLERANCE = 1e-9;

int floored(double value) {
    return toInt(std::floor(value + TOLERANCE));
}

} // namespace

// At scale 1 a rotation of 170 degrees has a negative cosine, so both flips are set and the angle
// becomes -10.
CLayoutArea::CLayoutArea(const LayoutElement& element)
    : name(element.name),
      x(floored(element.x)),
      y(floored(element.y)),
      width(floored(element.width)),
      height(floored(element.height)),
      scaleX(std::abs(element.scaleX)),
      scaleY(std::abs(element.scaleY)),
      flipH(element.scaleX * std::cos(element.rotation) < 0),
      flipV(element.scaleY * std::cos(element.rotation) < 0),
      rotation(std::atan(std::tan(element.rotation))),
      index(element.index) {}

Rect CLayoutArea::rectangle() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

} // namespace vespry
