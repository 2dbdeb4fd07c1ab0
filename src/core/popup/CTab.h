#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

#include <string>
#include <string_view>

namespace vespry {

class CLayoutComposer;
class TextField;
class Tween;

/// One header of a tabbed popup, as wide as its label needs. It starts inactive; only then does it take touches, and
/// it glows while one is over it.
class CTab : public Sprite {
public:
    static constexpr char ELEMENT_AREA_TABS[] = "area_tabs";
    static constexpr Color DEFAULT_INACTIVE_COLOR = 0xC6436C;
    static constexpr double DEFAULT_FONT_SIZE = 14;

    /// The composer is the popup's; it is used only while the tab is created.
    CTab(std::string_view label, CLayoutComposer& composer, Color inactiveColor = DEFAULT_INACTIVE_COLOR,
         double fontSize = DEFAULT_FONT_SIZE);

    /// The active and the inactive look.
    virtual void enable();
    virtual void disable();
    /// The glow.
    virtual void select();
    virtual void unselect(bool animate = true);
    /// Every frame while the tab is the active one of an open popup.
    virtual void update(int /*dt*/) {}

protected:
    void onCreate() override;
    virtual void buildGraphics(CLayoutComposer& composer, const std::string& asset, const std::string& inactiveSuffix,
                               const std::string& glowAsset);

    /// Null without a label.
    std::shared_ptr<TextField> mText;
    DisplayObjectPtr mActiveDO;
    DisplayObjectPtr mInactiveDO;
    DisplayObjectPtr mOverDO;

private:
    void showLook(bool active);
    void fadeGlow(double alpha);

    CLayoutComposer& mCreatingComposer;
    Color mDisabledTextColor;
    bool mMouseOver = false;
    std::shared_ptr<Tween> mTween;
};

} // namespace vespry
