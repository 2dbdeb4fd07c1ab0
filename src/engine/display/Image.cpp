/*
 * Draws a texture on a quad, including textures that store only part of their picture.
 * fitToTexture() works out beforehand which part of the quad the stored pixels cover and where its
 * corners lie on the texture's page, and render() just hands the results on. They depend on the
 * texture, the area and the texture coordinates, so a method here that changes one of these has to
 * run fitToTexture() afterwards.
 */
#include "engine/display/Image.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace vespry {

namespace {

/// A stretch along one side of the image, as shares of that side.
struct Span {
    // The defaults cover the whole side, which is what an untrimmed or tilted picture keeps.
    double begin = 0;
    double end = 1;
};

/// Where the stored pixels show on a side that runs from `first` to `last` in the picture.
Span coveredSpan(double first, double last, double storedBegin, double storedEnd) {
    // Both ends show the same line of the picture, so there is no length to divide by. The side is
    // drawn whole if that line is stored and not at all otherwise.
    if (first == last)
        return first >= storedBegin && first <= storedEnd ? Span{} : Span{0, 0};
    const double begin = std::clamp((storedBegin - first) / (last - first), 0.0, 1.0);
    const double end = std::clamp((storedEnd - first) / (last - first), 0.0, 1.0);
    // For a side showing 0 to 100 with 20 to 60 stored, the shares are 0.2 and 0.6. Mirrored, from
    // 100 to 0, they come out as 0.8 and 0.4 and need putting in order.
    return {std::min(begin, end), std::max(begin, end)};
}

} // namespace

Image::Image(TexturePtr texture) : Quad(0, 0) {
    setTexture(std::move(texture));
    // The quad was built with size 0, and its size can only be read once the texture is set.
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture)
        throw std::invalid_argument("An image needs a texture");
    mTexture = std::move(texture);
    fitToTexture();
}

void Image::readjustSize() {
    setArea(mTexture->width(), mTexture->height());
    fitToTexture();
}

void Image::setTexCoords(Corner corner, Point coords) {
    mTexCoords[indexOf(corner)] = coords;
    fitToTexture();
}

void Image::render(Renderer& renderer, const RenderState& state) {
    renderer.drawRegion(state, *mTexture, mDrawnArea, mPageCoords, shadedCorners(state.alpha),
                        mSmoothing != Smoothing::None);
}

void Image::fitToTexture() {
    std::array<Point, 4> shown;
    std::ranges::transform(mTexCoords, shown.begin(), [this](Point coords) {
        return Point{coords.x * mTexture->width(), coords.y * mTexture->height()};
    });
    const auto [topLeft, topRight, bottomLeft, bottomRight] = shown;

    // The quad shrinks to the stored pixels of a trimmed picture. That is exact while it shows an upright rectangle.
    Span across;
    Span down;
    const bool upright = topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.y == topRight.y &&
                         bottomLeft.y == bottomRight.y;
    if (mTexture->isTrimmed() && upright) {
        const Rect& stored = mTexture->storedArea();
        across = coveredSpan(topLeft.x, topRight.x, stored.x, stored.right());
        down = coveredSpan(topLeft.y, bottomLeft.y, stored.y, stored.bottom());
    }
    mDrawnArea = {across.begin * area().width, down.begin * area().height, (across.end - across.begin) * area().width,
                  (down.end - down.begin) * area().height};

    // Finds the picture point at a place given in shares of the quad, by blending along the top
    // and bottom edges and then between them.
    const auto coordsAt = [&](double shareX, double shareY) {
        const Point top = shown[0] + (shown[1] - shown[0]) * shareX;
        const Point bottom = shown[2] + (shown[3] - shown[2]) * shareX;
        return mTexture->pageCoords(top + (bottom - top) * shareY);
    };
    mPageCoords = {coordsAt(across.begin, down.begin), coordsAt(across.end, down.begin),
                   coordsAt(across.begin, down.end), coordsAt(across.end, down.end)};
}

} // namespace vespry
