/*
 * Spreads frames over pages and describes where they lie. Frames are first grouped into clips,
 * which are then placed whole, the largest first, on the first page that has room. Only once the
 * pages are settled does the constructor pack each for good, paint it and note its entries. Sizes
 * and packed boxes correspond to the frames by index, so the order of a page's frames must not
 * change between packing and pasting. Measures are kept in HD pixels and scaled when the
 * description is written.
 */
#include "baker/image/Atlas.h"

#include "baker/common/XmlFile.h"
#include "baker/image/Packing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace vespry::baker {

namespace {

using Frames = std::vector<const Frame*>;

constexpr int PAGE_SIDE = 2048;
constexpr int LONG_CLIP_PAGE_SIDE = 4096;
// One point, so that a whole pixel of padding remains when the page is halved.
constexpr int PADDING = HD_DENSITY;

// Starts at minus PADDING, as it serves both as the size to pack and as the box to cut, and cut
// repeats the edge for what lies outside the image.
Box padded(const Frame& frame) {
    return {-PADDING, -PADDING, frame.image.width() + 2 * PADDING, frame.image.height() + 2 * PADDING};
}

std::vector<Box> sizesOf(const Frames& frames) {
    std::vector<Box> sizes;
    for (const Frame* frame : frames)
        sizes.push_back(padded(*frame));
    return sizes;
}

long areaOf(const Frames& frames) {
    long area = 0;
    for (const Box& size : sizesOf(frames))
        area += size.width * size.height;
    return area;
}

std::vector<Frames> clipsByFallingArea(const std::vector<Frame>& frames) {
    // Pictures of different zooms are no clip, as a page has one.
    std::map<std::pair<std::string, double>, Frames> byPrefix;
    for (const Frame& frame : frames)
        byPrefix[{frame.name.substr(0, frame.name.find_last_not_of("0123456789") + 1), frame.zoom}].push_back(&frame);
    std::vector<Frames> clips;
    for (auto& [prefix, clip] : byPrefix)
        clips.push_back(std::move(clip));
    // Clips of equal area keep the order of the map, so the layout does not depend on the order in
    // which the frames came.
    std::ranges::stable_sort(clips, std::greater(), areaOf);
    return clips;
}

bool addIfItFits(Frames& page, const Frames& clip) {
    if (page.front()->zoom != clip.front()->zoom)
        return false;
    Frames both = page;
    both.insert(both.end(), clip.begin(), clip.end());
    // A trial with both sets of frames; the page is changed only after it succeeds, so a refused
    // clip leaves it as it was.
    if (!pack(sizesOf(both), PAGE_SIDE, PAGE_SIDE))
        return false;
    page = std::move(both);
    return true;
}

} // namespace

std::vector<Atlas> Atlas::build(const std::vector<Frame>& frames) {
    std::vector<Frames> pages;
    for (const Frames& clip : clipsByFallingArea(frames)) {
        // The test has a side effect: the first page that takes the clip keeps it, and none_of
        // stops there. A clip that no page takes starts its own, even if it is too large for
        // PAGE_SIDE; the constructor deals with that.
        if (std::ranges::none_of(pages, [&](Frames& page) { return addIfItFits(page, clip); }))
            pages.push_back(clip);
    }
    std::vector<Atlas> atlases;
    for (const Frames& page : pages)
        atlases.push_back(Atlas(page));
    return atlases;
}

Atlas::Atlas(const Frames& frames) {
    std::optional<Packing> packing = packTightly(sizesOf(frames), PAGE_SIDE);
    // Reached by a clip too large for a normal page, which may not be split and so gets a larger
    // one.
    if (!packing)
        packing = packTightly(sizesOf(frames), LONG_CLIP_PAGE_SIDE);
    if (!packing)
        throw std::invalid_argument("the frames that go with \"" + frames.front()->name + "\" fit on no page");

    mZoom = frames.front()->zoom;
    mImage = Image(packing->width, packing->height);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = *frames[i];
        const Box& place = packing->boxes[i];
        mImage.paste(frame.image.cut(padded(frame)), place.x, place.y);
        // The region leaves out the padding: a frame 30 pixels wide takes 34 on the page, and its
        // region starts 2 pixels into that place.
        mEntries.push_back({frame.name,
                            {place.x + PADDING, place.y + PADDING, frame.image.width(), frame.image.height()},
                            frame.full});
    }
    // Safe for the layout only after the loop, as until then frames and boxes are matched by
    // index.
    std::ranges::sort(mEntries, {}, &Entry::name);
}

std::string Atlas::description(int density) const {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("atlas");
    if (isZoomed()) {
        atlas.append_attribute("zoom") = fmt::format("{}", mZoom).c_str();
        atlas.append_attribute("width") = mImage.width() * density / HD_DENSITY;
        atlas.append_attribute("height") = mImage.height() * density / HD_DENSITY;
    }
    for (const auto& [name, region, full] : mEntries) {
        pugi::xml_node frame = atlas.append_child("frame");
        frame.append_attribute("name") = name.c_str();
        const auto measure = [&](const char* attribute, int pixels) {
            // Multiplies before dividing, so that density 1 halves the pixels instead of rounding
            // the factor to 0.
            frame.append_attribute(attribute) = pixels * density / HD_DENSITY;
        };
        measure("x", region.x);
        measure("y", region.y);
        measure("width", region.width);
        measure("height", region.height);
        // Without the trim attributes a frame stands for its whole picture. Zoomed frames get them
        // even when untrimmed, since their full size is rounded below.
        if (full.width == region.width && full.height == region.height && !isZoomed())
            continue;
        measure("trimX", full.x);
        measure("trimY", full.y);
        // A zoomed picture is drawn on whole points of its own, a little larger than it is; it measures as it is.
        const auto measureWhole = [&](const char* attribute, int pixels) {
            // At zoom 1.5, 104 pixels are 34.67 points, rounded to 35; that is written as 105 at
            // density 2 and 52.5 at density 1.
            const double points = std::round(pixels / (HD_DENSITY * mZoom));
            frame.append_attribute(attribute) = fmt::format("{}", points * mZoom * density).c_str();
        };
        measureWhole("fullWidth", full.width);
        measureWhole("fullHeight", full.height);
    }
    return toText(document);
}

} // namespace vespry::baker
