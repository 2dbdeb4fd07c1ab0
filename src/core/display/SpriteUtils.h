#pragma once

#include "base/Geometry.h"
#include "engine/render/Color.h"

#include <string>

namespace vespry {
class DisplayObject;
class Sprite;
} // namespace vespry

/// Display work that layouts do not cover.
namespace vespry::SpriteUtils {

/// The end of a line that fades out, if any.
enum LineFade { DRAW_LINE_GRADIENT_ALPHA_NONE, DRAW_LINE_GRADIENT_ALPHA_LEFT_0, DRAW_LINE_GRADIENT_ALPHA_RIGHT_0 };

/// Moves the pivot to a fraction of the object's own bounds, by default its middle. An object that is not rotated
/// stays where it is on screen.
DisplayObject& changePivotWithoutChangingPosition(DisplayObject& object, Point fraction = {0.5, 0.5});

/// Moves `object` so that its middle lies on that of `target`; exact while both are at scale 1.
DisplayObject& alignDisplayObjects(DisplayObject& object, const DisplayObject& target);

/// Adds a line from (x, y) along (dx, dy), made of a texture of the common group and, if the group has
/// `<texture>_corner_left`, a cap on each end that does not fade. `thickness` is a multiple of the texture's height.
void drawLine(Sprite& target, double x, double y, double dx, double dy, Color color, double thickness, double alpha,
              const std::string& texture = "line", LineFade fade = DRAW_LINE_GRADIENT_ALPHA_NONE);

/// In [min, max).
double randomMinMax(double min, double max);

} // namespace vespry::SpriteUtils
