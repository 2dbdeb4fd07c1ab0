/*
 * Rasterizes a layout element's strokes into a texture on first request and returns the stored
 * image for its key afterwards.
 */
#include "core/resources/DrawnImages.h"

#include "base/Numbers.h"
#include "core/display/layout/LayoutElement.h"
#include "engine/display/Image.h"
#include "engine/texture/BitmapPainter.h"
#include "platform/gpu/Bitmap.h"

#include <cmath>

namespace vespry {
namespace {

TexturePtr draw(const LayoutElement& element, double scale) {
    // Rounded up so that a partial last pixel is not cut off: 10.2 points at scale 2 need 21
    // pixels.
    Bitmap bitmap(toInt(std::ceil(element.width * scale)), toInt(std::ceil(element.height * scale)));
    BitmapPainter painter(bitmap, scale);
    for (const LayoutStroke& stroke : element.strokes)
        painter.drawPolyline(stroke.path, stroke.thickness, stroke.color, stroke.alpha);
    return Texture::fromBitmap(bitmap, scale);
}

} // namespace

std::shared_ptr<Image> DrawnImages::get(const std::string& key, const LayoutElement& element, double scale) {
    // A new key yields a null entry, which the test below fills through this reference.
    std::shared_ptr<Image>& image = mImages[key];
    // A screen that disposes its canvas takes the image with it, but not the texture.
    if (!image || image->isDisposed()) {
        image = create<Image>(image ? image->texture() : draw(element, scale));
        image->setPosition(element.x, element.y);
    }
    return image;
}

} // namespace vespry
