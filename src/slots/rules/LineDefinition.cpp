/*
 * Reads a pay line's rows and colours from the rules, then its place and points from the layout
 * that shares its sku.
 */
#include "slots/rules/LineDefinition.h"

#include "base/Numbers.h"
#include "core/config/EmbeddedAssets.h"
#include "core/display/layout/LayoutMovie.h"

namespace vespry {

void LineDefinition::readGeometry() {
    // The coordinates then keep their initial zeros.
    if (!EmbeddedAssets::hasLayout(getSku()))
        return;
    const auto layout = EmbeddedAssets::layout(getSku());
    if (const LayoutElement* drawing = layout->getChildByName(getSku())) {
        mPositionX = toInt(drawing->x);
        mPositionY = toInt(drawing->y);
        // Stores the far edge, not the size: x 20 and width 400 give 420, from which the getter
        // recovers 400.
        mPositionXMax = toInt(drawing->x + drawing->width);
        mPositionYMax = toInt(drawing->y + drawing->height);
    }
    for (int i = 0; i < NUM_POINTS; ++i) {
        // The layout counts from 1, the arrays from 0: "point_1" fills index 0. A missing point
        // leaves its entry untouched.
        if (const LayoutElement* point = layout->getChildByName("point_" + std::to_string(i + 1))) {
            mPointXs[i] = toInt(point->x);
            mPointYs[i] = toInt(point->y);
        }
    }
}

void LineDefinition::doFromXml(const DefinitionElement& element) {
    element.read("positions", mPositions);
    element.read("color", mColor);
    element.read("dropColor", mDropColor);
    element.read("unlockOrder", mUnlockOrder);
    readGeometry();
}

} // namespace vespry
