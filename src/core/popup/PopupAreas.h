#pragma once

#include "core/display/layout/CLayoutArea.h"

#include <optional>

namespace vespry {

class CLayoutComposer;

/// The rectangles of a popup, in its own space: copies of its layout's areas, which it stretches over the stage or
/// shrinks around its content.
class PopupAreas {
public:
    static constexpr char ELEMENT_AREA_BG[] = "area_bg";
    static constexpr char ELEMENT_AREA_BODY[] = "area_body";
    static constexpr char ELEMENT_AREA_HEADER[] = "area_header";
    static constexpr char ELEMENT_AREA_RIBBON[] = "area_ribbon";
    static constexpr char ELEMENT_AREA_FOOTER[] = "area_footer";
    static constexpr char ELEMENT_AREA_BUTTON_CLOSE[] = "btn_close";
    static constexpr char ELEMENT_AREA_BUTTON_BACK[] = "btn_back";

    /// How far the gradient lies inside the frame. A change holds for every popup built afterwards.
    static inline int MARGIN_BORDER = 7;

    double getBodyWidth() const { return mElementBody.width; }
    double getBodyHeight() const { return mElementBody.height; }
    double getBGX() const { return mElementBg.x; }
    double getBGY() const { return mElementBg.y; }
    double getBGWidth() const { return mElementBg.width; }
    double getBGHeight() const { return mElementBg.height; }

protected:
    ~PopupAreas() = default;

    void readAreas(CLayoutComposer& composer, bool fullScreen);
    /// Gives the body that size and moves the other areas with it, as far as the frame stays within its first size.
    void fitAreasTo(double contentWidth, double contentHeight);

    CLayoutArea mElementBg;
    CLayoutArea mElementBody;
    std::optional<CLayoutArea> mElementHeader;
    /// The banner behind the title.
    std::optional<CLayoutArea> mElementRibbon;
    std::optional<CLayoutArea> mElementFooter;
    /// "btn_close", or else "btn_back".
    std::optional<CLayoutArea> mElementButonClose;
    /// How far full-screen mode has moved the body.
    Point mFullScreenShift;

private:
    void stretchOverStage();
    bool hasBackButton() const;

    int mMaxWidth = 0;
    int mMaxHeight = 0;
};

} // namespace vespry
