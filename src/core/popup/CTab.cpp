/*
 * Builds a tab header from an active and an inactive background, a glow and an optional label, and
 * switches between their looks. The constructor measures the label, because buildGraphics derives
 * the width of the backgrounds from it; onCreate then builds the graphics, puts the label on top
 * and starts in the inactive look. From there enable and disable swap backgrounds and label style,
 * while select and unselect fade the glow, with mMouseOver recording which way it last went.
 */
#include "core/popup/CTab.h"

#include "base/Numbers.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace vespry {

namespace {

constexpr char LABEL_FACE[] = "GROBOLD";
/// An inactive label is dark on a pale tab, where an outline would smudge it.
constexpr char INACTIVE_LABEL_FACE[] = "GROBOLD Clear";
/// A box in which any label stays on one line.
constexpr double MEASURING_BOX = 1000;
constexpr double LABEL_WIDTH_FACTOR = 1.2;
constexpr double HEADER_WIDTH_FACTOR = 1.3;
constexpr int UNLABELLED_WIDTH = 100;
constexpr double GLOW_ALPHA = 0.75;
constexpr double GLOW_TIME = 0.25;

std::string fontOf(const std::string& face, double size) {
    return CResourceMng::getInstance().getFont(face, toInt(size));
}

} // namespace

CTab::CTab(std::string_view label, CLayoutComposer& composer, Color inactiveColor, double fontSize)
    : mCreatingComposer(composer), mDisabledTextColor(inactiveColor), mTween(create<Tween>()) {
    if (label.empty())
        return;
    mText = create<TextField>(MEASURING_BOX, MEASURING_BOX, label, fontOf(LABEL_FACE, fontSize), fontSize, WHITE);
    const Rect measured = mText->textBounds();
    // Shrinks the box from its measuring size to the text plus a fifth: a label measured at 100
    // gets 120, and buildGraphics then makes the tab 1.3 times that, 156.
    mText->setSize(LABEL_WIDTH_FACTOR * measured.width, measured.height);
    mText->setTouchable(false);
}

void CTab::onCreate() {
    Sprite::onCreate();
    buildGraphics(mCreatingComposer, "popup_tab", "_disabled", "tab_glow");
    if (mText) {
        // A third of the free height goes above the label, so it sits higher than the middle: a
        // label of 16 on a tab of 40 gets y = 8, not 12.
        mText->setPosition((mActiveDO->width() - mText->width()) / 2, (mActiveDO->height() - mText->height()) / 3);
        addChild(mText);
    }
    disable();
}

// An override has to set mActiveDO, mInactiveDO and mOverDO, since onCreate, showLook and fadeGlow
// use them without a check.
void CTab::buildGraphics(CLayoutComposer& composer, const std::string& asset, const std::string& inactiveSuffix,
                         const std::string& glowAsset) {
    using CResourceConstants::GROUP_POPUPS;
    CLayoutArea area;
    area.width = mText ? toInt(HEADER_WIDTH_FACTOR * mText->width()) : UNLABELLED_WIDTH;
    area.height = composer.getArea(ELEMENT_AREA_TABS).height;
    mActiveDO = addChild(composer.getTiledSpriteFromArea(area, asset, GROUP_POPUPS));
    mInactiveDO = addChild(composer.getTiledSpriteFromArea(area, asset, GROUP_POPUPS, false, inactiveSuffix));
    mInactiveDO->setTouchable(true);

    mOverDO = addChild(create<Image>(CResourceMng::getInstance().getTexture(glowAsset, GROUP_POPUPS)));
    mOverDO->setWidth(mInactiveDO->width());
    mOverDO->setAlpha(0);
    // The glow lies over the inactive background, which has to go on receiving the touches.
    mOverDO->setTouchable(false);
}

void CTab::enable() {
    showLook(true);
    // An active tab shows no glow, so it is put out at once instead of fading over the new look.
    unselect(false);
}

void CTab::disable() {
    showLook(false);
}

void CTab::select() {
    // Called again for each touch event over the tab; without this check every event would restart
    // the fade.
    if (mMouseOver)
        return;
    mMouseOver = true;
    setUseHandCursor(true);
    fadeGlow(GLOW_ALPHA);
}

void CTab::unselect(bool animate) {
    if (!mMouseOver)
        return;
    mMouseOver = false;
    setUseHandCursor(false);
    fadeGlow(0);
    if (!animate)
        mTween->finish();
}

void CTab::showLook(bool active) {
    mActiveDO->setVisible(active);
    mInactiveDO->setVisible(!active);
    if (mText) {
        // The face changes with the look, but the size is read back from the field, so a size
        // given to the constructor is kept.
        mText->setFontName(fontOf(active ? LABEL_FACE : INACTIVE_LABEL_FACE, mText->fontSize()));
        mText->setColor(active ? WHITE : mDisabledTextColor);
    }
}

void CTab::fadeGlow(double alpha) {
    mTween->reset(mOverDO, GLOW_TIME, Easing::IN).fadeTo(alpha);
    Engine::current().clock().add(mTween);
}

} // namespace vespry
