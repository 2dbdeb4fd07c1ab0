/*
 * Draws filled rectangles, circles and triangles, either onto a given surface or into a new image.
 * The image functions check their sizes, then let paintImage make a bitmap, run the matching
 * surface function on it and turn it into a texture. Invalid sizes throw std::invalid_argument
 * with the name of the operation.
 */
#include "core/display/PKDrawingUtils.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/texture/BitmapPainter.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace vespry::PKDrawingUtils {

namespace {

void checkSize(const std::string& operation, double width, double height) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // zero and negatives.
    if (!(width > 0 && height > 0)) {
        throw std::invalid_argument(operation + ": invalid _width or _height ([" + numberToText(width) + ", " +
                                    numberToText(height) + "])");
    }
}

void checkRadius(const std::string& operation, double radius) {
    if (!(radius > 0))
        throw std::invalid_argument(operation + ": invalid _radius (" + numberToText(radius) + ")");
}

template <class Paint>
std::shared_ptr<Image> paintImage(double width, double height, Paint paint) {
    // A positive size that toInt turns into 0 still gets one pixel.
    Bitmap bitmap(std::max(toInt(width), 1), std::max(toInt(height), 1));
    BitmapPainter surface(bitmap);
    paint(&surface);
    return create<Image>(Texture::fromBitmap(bitmap));
}

} // namespace

void fillRect(BitmapPainter* surface, double x, double y, double width, double height, Color color, double alpha,
              bool clear) {
    // A null surface returns before the check, so even invalid sizes do not throw then.
    if (!surface)
        return;
    // Checked before clearing, so a refused call leaves the surface as it was.
    checkSize("fillRect", width, height);
    if (clear)
        surface->clear();
    surface->fillRect({x, y, width, height}, color, alpha);
}

void fillCircle(BitmapPainter* surface, double x, double y, double radius, Color color, double alpha, bool clear) {
    if (!surface)
        return;
    checkRadius("fillCircle", radius);
    if (clear)
        surface->clear();
    surface->fillCircle({x, y}, radius, color, alpha);
}

void fillTriangle(BitmapPainter* surface, double width, double height, Color color, double alpha, bool clear) {
    if (!surface)
        return;
    checkSize("fillTriangle", width, height);
    if (clear)
        surface->clear();
    // The apex is in the middle of the top edge: 10 by 6 gives (5, 0), (10, 6) and (0, 6).
    surface->fillTriangle({width / 2, 0}, {width, height}, {0, height}, color, alpha);
}

std::shared_ptr<Image> fillRectImage(double width, double height, Color color, double alpha) {
    // Checked here too, before paintImage would raise a bad size to one pixel.
    checkSize("fillRectImage", width, height);
    return paintImage(width, height, [&](auto* surface) { fillRect(surface, 0, 0, width, height, color, alpha); });
}

std::shared_ptr<Image> fillCircleImage(double radius, Color color, double alpha) {
    checkRadius("fillCircleImage", radius);
    // A radius of 8 gives a 16 by 16 bitmap with the centre at (8, 8).
    return paintImage(2 * radius, 2 * radius,
                      [&](auto* surface) { fillCircle(surface, radius, radius, radius, color, alpha); });
}

std::shared_ptr<Image> fillTriangleImage(double width, double height, Color color, double alpha) {
    checkSize("fillTriangleImage", width, height);
    return paintImage(width, height, [&](auto* surface) { fillTriangle(surface, width, height, color, alpha); });
}

} // namespace vespry::PKDrawingUtils
