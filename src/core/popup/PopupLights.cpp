/*
 * Places bulb images along the four sides of a frame, each side strung on its own between two
 * points near the corners. Without the texture the frame stays as it is.
 */
#include "core/popup/PopupLights.h"

#include "base/Numbers.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <cmath>

namespace vespry::PopupLights {

namespace {

constexpr char BULB_ASSET[] = "popup_bulb";
constexpr double SPACING = 22;
// Where the corner pieces have their own bulbs: across the edge, and along it.
constexpr double EDGE_INSET = 7;
constexpr double CORNER_INSET = 22.5;

void stringBetween(Sprite& frame, const TexturePtr& texture, Point from, Point to) {
    // Rounding to whole gaps keeps the spacing even and near SPACING: 200 / 22 gives 9 gaps of
    // about 22.2. The loop leaves out both ends, so 9 gaps take 8 bulbs, and a side with fewer
    // than two gaps gets none.
    const int gaps = toInt(std::round((to - from).length() / SPACING));
    for (int index = 1; index < gaps; ++index) {
        const auto bulb = frame.addChild(create<Image>(texture));
        bulb->centerPivot();
        bulb->setPosition(from + (to - from) * (static_cast<double>(index) / gaps));
    }
}

} // namespace

void stringAlong(Sprite& frame, double width, double height) {
    const TexturePtr texture = CResourceMng::getInstance().getTexture(BULB_ASSET, CResourceConstants::GROUP_POPUPS);
    if (!texture)
        return;
    for (const double y : {EDGE_INSET, height - EDGE_INSET})
        stringBetween(frame, texture, {CORNER_INSET, y}, {width - CORNER_INSET, y});
    for (const double x : {EDGE_INSET, width - EDGE_INSET})
        stringBetween(frame, texture, {x, CORNER_INSET}, {x, height - CORNER_INSET});
}

} // namespace vespry::PopupLights
