/*
 * Reads the named areas of a popup from its layout and adapts them to the stage and to the
 * content. Background and body are read unconditionally, the others only if the layout has them.
 * readAreas comes first, since it also records the largest size that fitAreasTo may later grow the
 * popup to.
 */
#include "core/popup/PopupAreas.h"

#include "base/Numbers.h"
#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"

#include <algorithm>

namespace vespry {

namespace {

/// A full-screen frame reaches this many margins beyond each edge of the stage.
constexpr int OVERHANG_MARGINS = 2;
/// The least distance between a back button and the left edge of the stage.
constexpr int BACK_BUTTON_INSET = 6;

std::optional<CLayoutArea> optionalArea(CLayoutComposer& composer, const std::string& name) {
    return composer.areaExist(name) ? std::optional(composer.getArea(name)) : std::nullopt;
}

} // namespace

void PopupAreas::readAreas(CLayoutComposer& composer, bool fullScreen) {
    mElementBg = composer.getArea(ELEMENT_AREA_BG);
    mElementBody = composer.getArea(ELEMENT_AREA_BODY);
    mElementHeader = optionalArea(composer, ELEMENT_AREA_HEADER);
    mElementRibbon = optionalArea(composer, ELEMENT_AREA_RIBBON);
    mElementFooter = optionalArea(composer, ELEMENT_AREA_FOOTER);
    mElementButonClose = optionalArea(composer, ELEMENT_AREA_BUTTON_CLOSE);
    // The two kinds of button share one field, and hasBackButton tells them apart by the area's
    // name.
    if (!mElementButonClose)
        mElementButonClose = optionalArea(composer, ELEMENT_AREA_BUTTON_BACK);
    if (fullScreen)
        stretchOverStage();
    // Taken after the stretching, so that a full-screen popup may use the whole stretched frame.
    mMaxWidth = mElementBg.width;
    mMaxHeight = mElementBg.height;
}

// Resizes by the difference between content and body, so it can be called repeatedly. With a
// background and maximum of 500 and a body of 440, content of 400 gives -40, so 460 and 400;
// content of 600 then asks for 200 but gets 40, back to 500 and 440.
void PopupAreas::fitAreasTo(double contentWidth, double contentHeight) {
    const int dw =
        std::clamp(toInt(contentWidth - mElementBody.width), -mElementBg.width, mMaxWidth - mElementBg.width);
    const int dh =
        std::clamp(toInt(contentHeight - mElementBody.height), -mElementBg.height, mMaxHeight - mElementBg.height);
    for (CLayoutArea* area : {&mElementBg, &mElementBody}) {
        area->width += dw;
        area->height += dh;
    }
    for (auto* area : {&mElementHeader, &mElementRibbon, &mElementFooter}) {
        if (*area)
            (*area)->width = std::max((*area)->width + dw, 0);
    }
    if (mElementFooter)
        mElementFooter->y += dh;
    // A close button follows the right edge; a back button is on the left and stays.
    if (mElementButonClose && !hasBackButton())
        mElementButonClose->x += dw;
}

void PopupAreas::stretchOverStage() {
    const int overhang = OVERHANG_MARGINS * MARGIN_BORDER;
    const int width = toInt(CLayerMng::getInstance().getStageWidth()) + 2 * overhang;
    const int height = toInt(CLayerMng::getInstance().getStageHeight()) + 2 * overhang;
    const int dx = (width - mElementBg.width) / 2;
    const int dy = (height - mElementBg.height) / 2;
    // Kept for elements placed from the unshifted layout, such as the tab headers.
    mFullScreenShift = {static_cast<double>(dx), static_cast<double>(dy)};

    mElementBg.width = width;
    mElementBg.height = height;
    // The body is moved but not enlarged, so it stays centred in the larger frame.
    mElementBody.x += dx;
    mElementBody.y += dy;
    for (auto* area : {&mElementHeader, &mElementRibbon, &mElementFooter}) {
        if (*area) {
            (*area)->x += dx;
            (*area)->y += dy;
        }
    }
    if (mElementButonClose) {
        CLayoutArea& button = *mElementButonClose;
        // With an overhang of 20 and dx = 220, a back button at 30 would land at -80 and is raised
        // to 26, as the stage begins 20 inside the frame. A close button at 560 goes to 670.
        button.x = hasBackButton() ? std::max(toInt(button.x - dx / 2.0), overhang + BACK_BUTTON_INSET)
                                   : toInt(button.x + dx / 2.0);
        button.y += dy;
    }
}

bool PopupAreas::hasBackButton() const {
    return mElementButonClose && mElementButonClose->name == ELEMENT_AREA_BUTTON_BACK;
}

} // namespace vespry
