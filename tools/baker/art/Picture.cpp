/*
 * Turns a parsed drawing into a checked picture, draws it through the cache and cuts the result
 * into frames. The constructor settles every attribute, and later steps rely on its checks. The
 * recipe covers what decides the pixels and serves as the cache's key; the fingerprint adds what
 * decides the frames, such as the name and the trimming.
 */
#include "baker/art/Picture.h"

#include "baker/art/Functions.h"
#include "baker/art/Renderer.h"
#include "baker/common/BakeError.h"
#include "baker/common/Cache.h"
#include "baker/common/Words.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <tuple>

namespace vespry::baker {

namespace {

constexpr int MAX_SIDE = 2040;
/// A page holds no more than 4096 pixels a side.
constexpr double MAX_ZOOMED_SIDE = 2040;
constexpr char IMAGE_FILE[] = "picture.png";

std::pair<int, int> toWholePoints(const std::string& text) {
    const auto [first, second] = toPair(text);
    for (const double points : {first, second}) {
        // Zero passes here; the caller refuses it for a picture's size, but lets it through for
        // the corners of tiles.
        if (points != std::floor(points) || points < 0 || points > MAX_SIDE)
            throw std::invalid_argument(fmt::format("\"{}\" must be whole points up to {}", text, MAX_SIDE));
    }
    return {static_cast<int>(first), static_cast<int>(second)};
}

} // namespace

Picture::Picture(Drawing drawing) : mSource(std::move(drawing.source)), mMarkup(std::move(drawing.markup)) {
    if (drawing.kind != "picture")
        throw BakeError(mSource, "a <" + drawing.kind + "> does not belong among the pictures");
    // The path has already been moved out of the drawing, so errors must name mSource.
    blaming(mSource, [&] { readAttributes(std::move(drawing.attributes)); });
}

// Each value is taken out of the map as it is read, so whatever is left at the end is unknown. A
// suffix is taken only along with tiles, and is thus refused without them.
void Picture::readAttributes(Attributes attributes) {
    mName = take(attributes, "name");
    std::tie(mWidth, mHeight) = toWholePoints(take(attributes, "size", "0"));
    if (mName.empty() || mWidth == 0 || mHeight == 0)
        throw std::invalid_argument("a picture needs a name and a size");
    mIsSingle = isTrue(take(attributes, "single"));
    mIsTrimmed = isTrue(take(attributes, "trim", "yes"));
    mZoom = std::stod(take(attributes, "zoom", "1"));
    // Written as a negation so that a zoom that is not a number fails too. A picture of 600 by 400
    // may be zoomed up to 3.4 times, as 600 * 3.4 = 2040.
    if (!(mZoom >= 1) || std::max(mWidth, mHeight) * mZoom > MAX_ZOOMED_SIDE)
        throw std::invalid_argument(
            fmt::format("\"{}\" can be zoomed from 1 to {} times", mName, MAX_ZOOMED_SIDE / std::max(mWidth, mHeight)));
    if (mZoom > 1 && (mIsSingle || attributes.contains("tiles")))
        throw std::invalid_argument("\"" + mName + "\" is zoomed, so it can be neither single nor tiled");
    if (attributes.contains("tiles")) {
        const auto [width, height] = toWholePoints(take(attributes, "tiles"));
        // The corners must leave at least one point between them: a picture 40 wide allows corners
        // up to 19.
        if (mIsSingle || 2 * width >= mWidth || 2 * height >= mHeight)
            throw std::invalid_argument("the tiles of \"" + mName + "\" need a centre and a place in an atlas");
        mTiles = {width, height, take(attributes, "suffix")};
    }
    if (!attributes.empty())
        throw std::invalid_argument("\"" + mName + "\" has the unknown attribute \"" + attributes.begin()->first + '"');
}

std::string Picture::recipe(int density) const {
    return fmt::format("picture {} {} {} {}", mWidth, mHeight, density * mZoom, mMarkup);
}

std::string Picture::fingerprint() const {
    const Tiles tiles = mTiles.value_or(Tiles());
    return fmt::format("{} {} {} {} {} {} {} zoom {} {}\n", mName, mIsSingle, mIsTrimmed, mTiles.has_value(),
                       tiles.cornerWidth, tiles.cornerHeight, tiles.suffix, mZoom, digestOf(recipe(HD_DENSITY)));
}

Path Picture::render(Renderer& renderer, Cache& cache, int density) const {
    const auto draw = [&](const Path& entry) {
        // In whole points of the zoomed picture, so that the plain density is still half the sharp one.
        const auto pixels = [&](int points) { return static_cast<int>(std::lround(points * mZoom)) * density; };
        // A width of 15 at zoom 1.5 is 22.5, which rounds to 23 before the density multiplies it:
        // 23 pixels at density 1, 46 at 2.
        const Box area{0, 0, pixels(mWidth), pixels(mHeight)};
        blaming(mSource, [&] { return renderer.render(mMarkup, area, density * mZoom); }).save(entry / IMAGE_FILE);
    };
    return cache.fetch(recipe(density), draw) / IMAGE_FILE;
}

std::vector<Frame> Picture::framesOf(const Image& rendered) const {
    // Tiles get no zoom, since the two cannot go together.
    if (mTiles)
        return mTiles->cut(mName, rendered);
    Frame frame = mIsTrimmed ? Frame::trimmed(mName, rendered) : Frame::whole(mName, rendered);
    frame.zoom = mZoom;
    return {std::move(frame)};
}

} // namespace vespry::baker
