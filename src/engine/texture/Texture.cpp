/*
 * Keeps pictures as pages on the GPU and describes each texture by the part of a page it shows.
 * Textures cut from one another share one TexturePage, so an upload or disposal made through one
 * of them shows in all. A deferred page carries a function that page() runs on its first call.
 * Page coordinates depend only on sizes and are worked out in the constructors, before any pixels
 * need to exist.
 */
#include "engine/texture/Texture.h"

#include "engine/Engine.h"
#include "engine/render/Color.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

/// The middle of a white block of two by two pixels, where smoothing mixes in nothing else.
std::optional<PageCoords> findWhite(const Bitmap& bitmap) {
    constexpr Rgba OPAQUE_WHITE = Rgba::fromRgb(WHITE);
    // The pointer stays on the pixel up and left of (x, y). The inner loop takes it over width - 1
    // pixels and the outer step over the last one, so it enters each row at its start.
    const Rgba* pixel = bitmap.pixels().data();
    const int width = bitmap.width();
    for (int y = 1; y < bitmap.height(); ++y, ++pixel) {
        for (int x = 1; x < width; ++x, ++pixel) {
            if (pixel[0] == OPAQUE_WHITE && pixel[1] == OPAQUE_WHITE && pixel[width] == OPAQUE_WHITE &&
                pixel[width + 1] == OPAQUE_WHITE) {
                // This is the corner where the four pixels meet: a white block at the top left of
                // a 4 by 4 bitmap gives 0.25, 0.25.
                return PageCoords{static_cast<float>(x) / static_cast<float>(width),
                                  static_cast<float>(y) / static_cast<float>(bitmap.height())};
            }
        }
    }
    return std::nullopt;
}

/// Also turns NaN into the lower end: the GPU refuses a whole batch for one coordinate out of range.
double keepWithin(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

TexturePtr Texture::fromBitmap(const Bitmap& bitmap, double scale) {
    if (bitmap.empty())
        throw std::invalid_argument("A texture needs at least one pixel");
    TexturePtr texture(new Texture(Engine::current().device().createTexture(bitmap), scale));
    texture->mPage->white = findWhite(bitmap);
    return texture;
}

TexturePtr Texture::deferred(int width, int height, std::function<Bitmap()> pixels, double scale) {
    if (width <= 0 || height <= 0 || !pixels)
        throw std::invalid_argument("A texture needs at least one pixel");
    return TexturePtr(new Texture(
        std::make_shared<TexturePage>(TexturePage{nullptr, width, height, std::nullopt, std::move(pixels)}), scale));
}

TexturePtr Texture::fromRegion(const Texture& parent, const Rect& region) {
    return fromRegion(parent, region, {}, region.width, region.height);
}

TexturePtr Texture::fromRegion(const Texture& parent, const Rect& region, Point offset, double fullWidth,
                               double fullHeight) {
    return TexturePtr(new Texture(parent, region, offset, fullWidth, fullHeight));
}

Texture::Texture(std::shared_ptr<GpuTexture> gpu, double scale)
    : Texture(std::make_shared<TexturePage>(TexturePage{gpu, gpu->size().width, gpu->size().height, std::nullopt, {}}),
              scale) {}

Texture::Texture(std::shared_ptr<TexturePage> page, double scale)
    : mPage(std::move(page)),
      mOwnsPage(true),
      mScale(scale),
      mWidth(mPage->width / scale),
      mHeight(mPage->height / scale),
      mStoredArea{0, 0, mWidth, mHeight} {
    // The negated form refuses NaN as well as zero and negative scales.
    if (!(scale > 0))
        throw std::invalid_argument("A texture needs a positive scale");
    locateCorners();
}

// The region is counted from the parent's stored pixels, so nested cuts add up: one at 10 inside
// one at 30 lies at 40 on the page.
Texture::Texture(const Texture& parent, const Rect& region, Point offset, double fullWidth, double fullHeight)
    : mPage(parent.mPage),
      mOwnsPage(false),
      mScale(parent.mScale),
      mWidth(fullWidth),
      mHeight(fullHeight),
      mStoredArea{offset.x, offset.y, region.width, region.height},
      mPlaceOnPage(parent.mPlaceOnPage + region.topLeft()) {
    locateCorners();
}

void Texture::dispose() {
    if (mOwnsPage) {
        mPage->gpu.reset();
        // Otherwise the next call of page() would upload the page again after its disposal.
        mPage->pending = nullptr;
    }
}

const TexturePage& Texture::page() const {
    if (mPage->pending) {
        // The function is taken out before it runs, so it is called at most once, even if it
        // throws or its bitmap is turned down below.
        const Bitmap bitmap = std::exchange(mPage->pending, nullptr)();
        // The corners were computed from the announced size, and a bitmap of another size would
        // not match them.
        if (bitmap.width() == mPage->width && bitmap.height() == mPage->height) {
            mPage->gpu = Engine::current().device().createTexture(bitmap);
            mPage->white = findWhite(bitmap);
        }
    }
    return *mPage;
}

PageCoords Texture::pageCoords(Point point) const {
    const Point stored = point - mStoredArea.topLeft();
    // With the stored part 20 wide at an offset of 5, placed at 30 on a page of 200 pixels with a
    // scale of 2, a point at 15 lands at 40 and so at 0.4. A point at 2 lies in the trimmed margin
    // and is moved to the stored edge, 0.3.
    const double x = mPlaceOnPage.x + keepWithin(stored.x, mStoredArea.width);
    const double y = mPlaceOnPage.y + keepWithin(stored.y, mStoredArea.height);
    return {static_cast<float>(keepWithin(x * mScale / mPage->width, 1)),
            static_cast<float>(keepWithin(y * mScale / mPage->height, 1))};
}

// Reads the stored area, the place and the page's size, so the constructors call it once those are
// set.
void Texture::locateCorners() {
    const Rect& area = mStoredArea;
    mPageCorners = {pageCoords({area.x, area.y}), pageCoords({area.right(), area.y}),
                    pageCoords({area.x, area.bottom()}), pageCoords({area.right(), area.bottom()})};
}

} // namespace vespry
