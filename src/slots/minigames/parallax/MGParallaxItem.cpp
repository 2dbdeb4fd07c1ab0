/*
 * Draws a pickable picture with an optional lit version over it, and on top an effects layer that
 * holds both the stopper clip and the prize text. `showResult` brings up one of the two, and the
 * end of its reveal or fade, not a check in each update, moves the item on to result ready. `show`
 * resets the state and the looks, so the same item can serve again.
 */
#include "slots/minigames/parallax/MGParallaxItem.h"

#include "core/config/Config.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "slots/minigames/MGPrizeText.h"
#include "slots/minigames/MGUtils.h"
#include "slots/notification/SlotsEffectsConstants.h"

namespace vespry {

MGParallaxItem::MGParallaxItem(CLayoutArea area, CLayoutArea touchArea, TexturePtr picture, TexturePtr over,
                               std::vector<TexturePtr> stopperFrames)
    : mArea(std::move(area)),
      mTouchArea(std::move(touchArea)),
      mImage(create<Image>(std::move(picture))),
      mImageOver(over ? create<Image>(over) : nullptr),
      mStopper(create<FrameClip>(std::move(stopperFrames), SlotsEffectsConstants::ANIMATION_FPS)),
      mPrize(create<MGPrizeText>(mArea)),
      mEffectsLayer(create<Sprite>()) {}

void MGParallaxItem::onCreate() {
    addChild(mImage)->setName("picture");
    // Pivot and position are the same point, so the picture's top left corner stays at the item's
    // origin while a highlight scales it about its centre.
    mImage->centerPivot();
    mImage->setPosition(mImage->pivotX(), mImage->pivotY());
    if (mImageOver) {
        addChild(mImageOver)->setName("picture_over");
        mImageOver->centerPivot();
        mImageOver->setPosition(mImage->position());
    }

    addChild(mEffectsLayer)->setTouchable(false);
    mEffectsLayer->addChild(mStopper)->setName("stopper");
    mStopper->centerPivot();
    mEffectsLayer->addChild(mPrize);

    // The area's size includes the scale, which the item applies to its children once more.
    const auto unscaled = [](double length, double scale) { return scale == 0 ? length : length / scale; };
    constexpr double RESULT_DEPTH = 2.0 / 3;
    // An area 300 wide at scaleX 1.5 gives 300 / 1.5 / 2 = 100 here, which the item's own scale
    // turns back into 150, half the area.
    mEffectsLayer->setPosition(unscaled(mArea.width, mArea.scaleX) / 2,
                               unscaled(mArea.height, mArea.scaleY) * RESULT_DEPTH);
    show();
}

void MGParallaxItem::show() {
    mFsmState = STATE_READY;
    mStopper->setAlpha(0);
    mPrize->conceal();
    if (mImageOver)
        mImageOver->setAlpha(0);

    const Point scale = MGUtils::signedScale(mArea);
    setPosition(mArea.x, mArea.y);
    setScaleX(scale.x);
    setScaleY(scale.y);
    setRotation(mArea.rotation);
    setAlpha(1);
}

void MGParallaxItem::showResult(int prize, bool picked) {
    mFsmState = STATE_RESULTS_ANIM;
    const auto finish = [this] { mFsmState = STATE_RESULTS_READY; };
    // A prize of 0 stands for the stopper.
    if (prize != 0) {
        mPrize->reveal(prize, picked).onComplete(lifetime(), finish);
        return;
    }
    AnimationClock& clock = Engine::current().clock();
    clock.tween(mStopper, ANIM_RESULT_TIME, Easing::IN).fadeTo(1).onComplete(lifetime(), finish);
    mStopper->stop();
    mStopper->play();
    clock.add(mStopper);
}

void MGParallaxItem::hideResult() {
    MGUtils::fadeOut(*mPrize, ANIM_HIDE_RESULT_TIME);
    // The clip stays on the clock until it has faded, so it keeps moving while it disappears.
    MGUtils::fadeOut(*mStopper, ANIM_HIDE_RESULT_TIME).onComplete(lifetime(), [this] {
        Engine::current().clock().remove(mStopper);
    });
}

bool MGParallaxItem::isTouchedAt(Point global) const {
    const Point point = parent()->globalToLocal(global);
    const Rect area = mTouchArea.rectangle();
    return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.bottom();
}

void MGParallaxItem::showHighlight(bool on) {
    constexpr double SELECTED_SCALE = 1.1;
    // The picture grows to 1.1 unless this is a browser build with a lit picture, where the fade
    // below is the whole highlight.
    if (!Config::BROWSER || !mImageOver)
        mImage->setScale(on ? SELECTED_SCALE : 1);
    if (mImageOver) {
        AnimationClock& clock = Engine::current().clock();
        // Without this, a quick on and off would leave two fades pulling at the same alpha.
        clock.removeTweens(*mImageOver);
        clock.tween(mImageOver, ANIM_RESULT_TIME / 2, Easing::IN).fadeTo(on ? 1 : 0);
    }
}

} // namespace vespry
