/*
 * Puts a notification together from the composer's layout: texts, picture and button join the
 * content, and frame and gradient are drawn behind it. In the browser the base class draws these
 * instead. Picture and winner icon appear only where the layout has an area for them.
 */
#include "slots/reminders/SlotsIngameNotification.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace vespry {
namespace {

constexpr double SLIM_MARGIN = 3;
constexpr char PICTURE_AREA[] = "area_feed";
constexpr char WINNER_ICON[] = "icon_jackpot_winner";

} // namespace

void SlotsIngameNotification::build(const std::string& title, const std::string& text, bool closeButton) {
    setTitle(title);
    mBodyText = mComposer->getTextField("txt_info", text);
    mBodyText->setAutoScale(true);
    addContentElement(mBodyText);
    if (closeButton)
        addCloseButton();
}

void SlotsIngameNotification::setImage(std::shared_ptr<Image> image) {
    replaceImage(std::move(image));
    if (mComposer->areaExist(WINNER_ICON))
        addContentElement(mComposer->getImage(WINNER_ICON));
    // Without this area the picture is not added to the content here.
    if (mComposer->areaExist(PICTURE_AREA)) {
        const CLayoutArea area = mComposer->getArea(PICTURE_AREA);
        // One unit larger each way than the area: 90 by 90 gives 91 by 91.
        mImage->setSize(area.width + 1, area.height + 1);
        mImage->setPosition(area.x, area.y);
        addContentElement(mImage);
    }
}

void SlotsIngameNotification::setButton(std::shared_ptr<CButtonExtended> button) {
    // The old button has to leave the container while mButton still points to it.
    mDataContainer->removeChild(mButton, /*dispose=*/true);
    mButton = std::move(button);
    mComposer->applyTransformationsByName(*mButton, "btn_middle");
    addContentElement(mButton);
}

void SlotsIngameNotification::buildGraphics(const std::string& bgAsset, const std::string& gradientAsset) {
    if (Config::BROWSER) {
        CIngameNotification::buildGraphics(bgAsset, gradientAsset);
        return;
    }
    // The frame is hollow and wider than the margin, so the gradient goes beneath it.
    mBackgroundGradient = addChild(createGradient(gradientAsset, SLIM_MARGIN));
    // Children added later lie on top: gradient, frame, content, then buttons.
    mBackground = addChild(mComposer->getTiledSpriteFromArea(mElementBg, bgAsset));
    extendedBuildGraphics(bgAsset, gradientAsset);
    addChild(mDataContainer);
    addChild(mButtonContainer);
    placeContent();
    // A background 300 wide puts the pivot at (300, 0), its top-right corner.
    setPivot(getBGWidth(), 0);
}

void SlotsIngameNotification::extendedDestroy() {
    mButton = nullptr;
    CIngameNotification::extendedDestroy();
}

} // namespace vespry
