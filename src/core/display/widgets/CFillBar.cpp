/*
 * Shows a percentage by clipping the fill to a width, at once or through a tween. set turns the
 * percentage into a whole width, and each step of the way passes through onUpdateTween, which
 * stores the width and has updateClipRect cut the fill. mPercentage is the goal and
 * mPercentageWidth what is shown now, so the two disagree while a tween runs. onCompleteTween ends
 * both the movement and its looping sound.
 */
#include "core/display/widgets/CFillBar.h"

#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {
constexpr double MIN_FILL_WIDTH = 2;
}

CFillBar::CFillBar(std::shared_ptr<Sprite> background, const std::shared_ptr<Sprite>& fill, double time)
    : mBackground(addChild(std::move(background))), mFill(addChild(create<ClippedSprite>())), mTime(time) {
    // Adding a child to mFill takes it from its old parent, so the next one moves up to index 0
    // and the loop ends when none is left.
    while (fill->numChildren() > 0)
        mFill->addChild(fill->childAt(0));
    mFill->setScaleX(0);
    mFill->setClipRect(mScissor);
    setY(mBackground->y());
    mBackground->setPosition(0, 0);
}

void CFillBar::set(double percent, bool animate) {
    percent = std::min(percent, MAX_VALUE);
    // Written as a negation so that NaN is refused too: it passes through std::min and fails every
    // comparison.
    if (!(percent >= 0) || percent == mPercentage)
        return;
    mPercentage = percent;
    const double targetWidth = percentageToWidth(percent);
    if (animate && targetWidth != mPercentageWidth) {
        animateTo(targetWidth);
        return;
    }
    // A running tween would overwrite the new width on its next step, so it has to go first.
    if (mTween)
        onCompleteTween();
    if (targetWidth != mPercentageWidth)
        onUpdateTween(targetWidth);
}

void CFillBar::forceAnimationEnd() {
    if (mTween)
        mTween->finish();
}

void CFillBar::updateClipRect() {
    if (!parent())
        return;
    mFill->setScaleX(1);
    // The clip is never narrower than 2, so a width of 0 still leaves a sliver of the fill.
    mScissor = {0, 0, std::max(std::round(mPercentageWidth), MIN_FILL_WIDTH), localBounds().height};
    mFill->setClipRect(mScissor);
}

void CFillBar::setSound(std::string sound, std::optional<std::string> group) {
    mSoundAssetID = std::move(sound);
    mSoundGroupID = std::move(group);
}

void CFillBar::dispose() {
    if (isDisposed())
        return;
    // Comes before the message center is dropped; otherwise the looping sound could not be
    // stopped.
    onCompleteTween();
    mPercentage = 0;
    mMessageCenter = nullptr;
    // The pictures are the caller's.
    removeChildren();
    Sprite::dispose();
}

void CFillBar::onUpdateTween(double width) {
    mPercentageWidth = width;
    updateClipRect();
}

void CFillBar::onCompleteTween() {
    if (mTween)
        Engine::current().clock().remove(mTween);
    mTween = nullptr;
    if (mSoundAssetID && mMessageCenter)
        mMessageCenter->send(CNotificationTask::STOP_SFX, {{"soundName", mSoundAssetID}, {"group", mSoundGroupID}});
}

double CFillBar::percentageToWidth(double percent) const {
    // Rounded to whole units: 33.5 percent of a bar 300 wide is 100.5, which gives 101.
    return std::round(percent * localBounds().width / MAX_VALUE);
}

double CFillBar::widthToPercentage(double width) const {
    return width * MAX_VALUE / mBackground->width();
}

void CFillBar::animateTo(double width) {
    if (!mTween)
        mTween = create<Tween>();
    // Starts from the width shown, so a change made during a movement carries on without a jump.
    mTween->reset(this, mTime, Easing::OUT)
        .run(mPercentageWidth, width, [this](double step) { onUpdateTween(step); })
        .setRoundToWhole(true)
        .onComplete(lifetime(), [this] { onCompleteTween(); });
    Engine::current().clock().add(mTween);
    if (mSoundAssetID && mMessageCenter) {
        mMessageCenter->send(CNotificationTask::PLAY_SFX,
                             {{"soundName", mSoundAssetID}, {"group", mSoundGroupID}, {"loop", true}});
    }
}

} // namespace vespry
