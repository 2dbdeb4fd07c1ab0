#pragma once

#include "engine/render/Color.h"

#include <memory>

namespace vespry {
class BitmapPainter;
class Image;
} // namespace vespry

/// Plain filled shapes, for stand-by pictures and hit boxes. A size or radius that is not positive throws
/// std::invalid_argument.
namespace vespry::PKDrawingUtils {

// These paint on a surface, after wiping it if `clear` is set, and do nothing without one.
void fillRect(BitmapPainter* surface, double x, double y, double width, double height, Color color = BLACK,
              double alpha = 1, bool clear = false);
void fillCircle(BitmapPainter* surface, double x, double y, double radius, Color color = BLACK, double alpha = 1,
                bool clear = false);
/// The apex is at the top, in the middle.
void fillTriangle(BitmapPainter* surface, double width, double height, Color color = BLACK, double alpha = 1,
                  bool clear = false);

// These give an image with a texture of its own.
std::shared_ptr<Image> fillRectImage(double width, double height, Color color = BLACK, double alpha = 1);
std::shared_ptr<Image> fillCircleImage(double radius, Color color = BLACK, double alpha = 1);
std::shared_ptr<Image> fillTriangleImage(double width, double height, Color color = BLACK, double alpha = 1);

} // namespace vespry::PKDrawingUtils
