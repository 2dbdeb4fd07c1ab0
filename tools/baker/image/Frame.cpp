/*
 * Makes atlas frames out of images, whole or cut down to what is visible, and notes in `full`
 * where the cut lay and how large the picture was.
 */
#include "baker/image/Frame.h"

#include <algorithm>
#include <utility>

namespace vespry::baker {

Frame Frame::whole(std::string name, Image image) {
    const Box full = image.bounds();
    return {std::move(name), std::move(image), full};
}

Frame Frame::trimmed(std::string name, const Image& image) {
    // Both helpers round outwards to whole points and add one more, within the image. Visible
    // pixels 7 to 12 give a left of 4 and a right of 16. A blank image keeps its first point, so
    // the frame is not empty.
    const auto pointBefore = [](int pixel) { return std::max(pixel / HD_DENSITY - 1, 0) * HD_DENSITY; };
    const auto pointAfter = [](int pixel, int limit) {
        return std::min(((pixel + HD_DENSITY - 1) / HD_DENSITY + 1) * HD_DENSITY, limit);
    };
    const Box visible = image.visibleBox();
    const int left = pointBefore(visible.x);
    const int top = pointBefore(visible.y);
    const int right = pointAfter(visible.x + visible.width, image.width());
    const int bottom = pointAfter(visible.y + visible.height, image.height());
    return {std::move(name),
            image.cut({left, top, right - left, bottom - top}),
            {left, top, image.width(), image.height()}};
}

} // namespace vespry::baker
