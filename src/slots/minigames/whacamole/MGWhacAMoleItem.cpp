/*
 * Runs one hole of the game: a cover, and a target that slides out, can be hit for a limited time
 * and slides back in. Once the target is coming out the item goes on by itself, moved by the end
 * of a slide, by the timer or by a tap. Every state change in a built item goes through
 * `setState`, which does the entry work, tells the receivers and only then stores the state. The
 * hit box may be a picture of its own or the target itself, and the release methods depend on
 * which it is.
 */
#include "slots/minigames/whacamole/MGWhacAMoleItem.h"

#include "core/builder/CResourceToken.h"
#include "core/display/SpriteUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/MGWhacAMoleNotificationData.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <limits>

namespace vespry {

namespace {

// Takes null for no tween, and does nothing once the engine and its clock are gone.
void stopTween(const std::shared_ptr<Tween>& tween) {
    if (tween && Engine::exists())
        Engine::current().clock().remove(*tween);
}

} // namespace

MGWhacAMoleItem::MGWhacAMoleItem(int index, MGWhacAMoleStage& stage)
    : CDrawable(std::string(SlotsComponentName::SLOT_MINIGAME_WHACAMOLE_ITEM) + "_" + std::to_string(index)),
      mIndex(index),
      mStage(&stage) {}

void MGWhacAMoleItem::extendedInit() {
    mState = STATE_CREATE;
    mVulnerabilityMs = DEFAULT_VULNERABILITY_MS;
    mCanvas = create<Sprite>();
    CDrawable::extendedInit();
}

TokenList MGWhacAMoleItem::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().after(SlotsComponentName::SLOT_MINIGAME_WHACAMOLE_STAGE).then([this] {
        // A hit box of its own is always an image, as `setTarget` takes no other kind. If the
        // target is its own hit box, null is passed and `setTarget` chooses the target again.
        const bool ownHitBox = mHitBox && mHitBox != mTarget;
        setTarget(mTarget, mTargetArea, ownHitBox ? std::static_pointer_cast<Image>(mHitBox) : nullptr);
    });
    return steps;
}

void MGWhacAMoleItem::extendedBegin() {
    CDrawable::extendedBegin();
    setState(STATE_HIDDEN);
}

void MGWhacAMoleItem::setState(int state) {
    if (!isBuilt())
        return;
    enterState(state);
    // Receivers pop the next hole or set the hit time while this still answers the old state.
    const auto change = pooled<MGWhacAMoleNotificationData>();
    change->item = sharedFrom(this);
    change->oldState = mState;
    change->newState = state;
    send(SlotsNotificationTask::MG_WHACAMOLE_ITEM_STATE_CHANGE, change);
    // A receiver that called `setState` on this same item would have its state overwritten here.
    mState = state;
}

void MGWhacAMoleItem::enterState(int state) {
    switch (state) {
    case STATE_HIDDEN:
        stopTween(mCoverTween);
        if (mCover)
            mCover->setVisible(false);
        if (mTarget)
            mTarget->setVisible(false);
        mResult = RESULT_UNKNOWN;
        break;
    case STATE_WAITING:
        if (mTarget) {
            mTarget->setVisible(false);
            // The target may still show its hit picture from the last round.
            showTargetPicture(false);
        }
        coverIn();
        mResult = RESULT_UNKNOWN;
        break;
    case STATE_TARGET_IN:
        targetIn();
        break;
    case STATE_TARGET_VULNERABLE:
        if (mHitBox)
            mHitBox->setTouchable(true);
        mStateTimer = mVulnerabilityMs;
        break;
    case STATE_TARGET_HIT:
        if (mHitBox)
            mHitBox->setTouchable(false);
        // It lasts until the stage controller gives it the weapon's time.
        mStateTimer = std::numeric_limits<double>::max();
        break;
    case STATE_TARGET_OUT:
        if (mResult == RESULT_SUCCESS)
            showTargetPicture(true);
        if (mHitBox)
            mHitBox->setTouchable(false);
        targetOut();
        break;
    case STATE_FINISHED:
        if (mTarget)
            mTarget->setVisible(false);
        if (mCover)
            mCover->setVisible(true);
        break;
    }
}

void MGWhacAMoleItem::extendedUpdate(int dt) {
    switch (mState) {
    case STATE_TARGET_IN:
        if (isTargetTweenDone())
            setState(STATE_TARGET_VULNERABLE);
        break;
    case STATE_TARGET_VULNERABLE:
    case STATE_TARGET_HIT:
        // With 40 ms left, updates of 16 ms leave 24, 8 and then -8, so the third one ends the
        // state.
        mStateTimer -= dt;
        if (mStateTimer <= 0) {
            // The result has to be set before the state changes: the entry work picks the target's
            // picture by it, and receivers of the notification read it too.
            mResult = mState == STATE_TARGET_HIT ? RESULT_SUCCESS : RESULT_FAILURE;
            setState(STATE_TARGET_OUT);
        }
        break;
    case STATE_TARGET_OUT:
        if (isTargetTweenDone())
            setState(STATE_FINISHED);
        break;
    }
}

void MGWhacAMoleItem::extendedUnbuild() {
    mStage = nullptr;
    // The hit box goes before the target. If they are the same sprite, this call only lets go of
    // it, and `releaseTarget`, which then finds no hit box, removes it from its parent.
    releaseHitBox();
    releaseTarget();
    releaseCover();
    releaseCanvas();
    mSharedComposer = nullptr;
}

void MGWhacAMoleItem::setCover(std::shared_ptr<Image> cover, const CLayoutArea& area) {
    if (mCover != cover)
        releaseCover();
    mCover = std::move(cover);
    SpriteUtils::changePivotWithoutChangingPosition(*mCover);
    mCoverArea = area;
}

void MGWhacAMoleItem::setTarget(std::shared_ptr<Sprite> target, const CLayoutArea& area,
                                std::shared_ptr<Image> hitBox) {
    if (mTarget != target)
        releaseTarget();
    const DisplayObjectPtr newHitBox = hitBox ? DisplayObjectPtr(hitBox) : DisplayObjectPtr(target);
    // If the old target was its own hit box, `releaseTarget` has left it in its parent. `mTarget`
    // is null by now, so this call sees a separate hit box and removes it.
    if (mHitBox != newHitBox)
        releaseHitBox();

    mTarget = std::move(target);
    mTargetArea = area;
    // With the pivot at the middle of the bottom edge, a growing scaleY makes the target rise out
    // of the hole.
    SpriteUtils::changePivotWithoutChangingPosition(*mTarget, {0.5, 1});
    showTargetPicture(mResult != RESULT_UNKNOWN);

    mHitBox = newHitBox;
    mTarget->setTouchable(mHitBox == mTarget);
    // The build step calls this again with the same target; renewing drops the earlier connection,
    // so that one tap is not handled twice.
    mHitBoxListening.renew();
    mHitBox->touched.connect(mHitBoxListening, [this](TouchEvent& event) { onHitBoxTouched(event); });
    // Only a hittable target takes touches.
    mHitBox->setTouchable(false);
}

void MGWhacAMoleItem::onHitBoxTouched(const TouchEvent& event) {
    // A finger lifted after the time has run out finds another state and does nothing.
    if (mState == STATE_TARGET_VULNERABLE && event.touch(TouchPhase::Ended))
        setState(STATE_TARGET_HIT);
}

void MGWhacAMoleItem::showTargetPicture(bool hit) {
    // Children with any other name are hidden in both cases.
    for (const auto& child : mTarget->children())
        child->setVisible(child->name() == (hit ? ID_TARGET_HIT : ID_TARGET_NORMAL));
}

MGWhacAMoleItem::Slide MGWhacAMoleItem::slide() const {
    if (mTarget->name().find("_left") != std::string::npos)
        return Slide::LEFT;
    if (mTarget->name().find("_right") != std::string::npos)
        return Slide::RIGHT;
    return Slide::UP;
}

void MGWhacAMoleItem::coverIn() {
    // A finished round leaves the cover visible, and the next one then starts without a fade.
    if (!mCover || mCover->visible())
        return;
    mCover->setAlpha(0);
    mCover->setVisible(true);
    stopTween(mCoverTween);
    mCoverTween = create<Tween>(mCover, COVER_IN_DURATION);
    mCoverTween->fadeTo(1).scaleXTo(mCoverArea.scaleX).scaleYTo(mCoverArea.scaleY);
    Engine::current().clock().add(*mCoverTween);
}

void MGWhacAMoleItem::targetIn() {
    mTarget->setVisible(true);
    // The last slide out left one scale at 0. Both are restored before the pivot moves, as moving
    // it must keep the full-sized picture in place.
    mTarget->setScaleX(mTargetArea.scaleX);
    mTarget->setScaleY(mTargetArea.scaleY);
    stopTween(mTargetTween);
    mTargetTween = create<Tween>(mTarget, TARGET_IN_DURATION, Easing::OUT_BACK);
    switch (slide()) {
    case Slide::LEFT:
        // The right edge stays where it is and the target grows to the left; the next case mirrors
        // this.
        SpriteUtils::changePivotWithoutChangingPosition(*mTarget, {1, 1});
        mTarget->setScaleX(0);
        mTargetTween->scaleXTo(mTargetArea.scaleX);
        break;
    case Slide::RIGHT:
        SpriteUtils::changePivotWithoutChangingPosition(*mTarget, {0, 1});
        mTarget->setScaleX(0);
        mTargetTween->scaleXTo(mTargetArea.scaleX);
        break;
    case Slide::UP:
        mTarget->setScaleY(0);
        mTargetTween->scaleYTo(mTargetArea.scaleY);
        break;
    }
    Engine::current().clock().add(*mTargetTween);
}

void MGWhacAMoleItem::targetOut() {
    stopTween(mTargetTween);
    mTargetTween = create<Tween>(mTarget, TARGET_OUT_DURATION);
    mTargetTween->setDelay(TARGET_OUT_DELAY);
    // The pivot set on the way in still holds, so the target shrinks back to the edge it came
    // from.
    if (slide() == Slide::UP) {
        mTarget->setScaleY(mTargetArea.scaleY);
        mTargetTween->scaleYTo(0);
    } else {
        mTarget->setScaleX(mTargetArea.scaleX);
        mTargetTween->scaleXTo(0);
    }
    Engine::current().clock().add(*mTargetTween);
}

void MGWhacAMoleItem::releaseCover() {
    stopTween(std::exchange(mCoverTween, nullptr));
    if (const auto cover = std::exchange(mCover, nullptr))
        cover->removeFromParent(true);
}

void MGWhacAMoleItem::releaseTarget() {
    stopTween(std::exchange(mTargetTween, nullptr));
    const auto target = std::exchange(mTarget, nullptr);
    // A target that is also the hit box is left for `releaseHitBox` to remove.
    if (target && target != mHitBox)
        target->removeFromParent(true);
}

void MGWhacAMoleItem::releaseHitBox() {
    mHitBoxListening.renew();
    if (const auto hitBox = std::exchange(mHitBox, nullptr)) {
        if (hitBox != mTarget)
            hitBox->removeFromParent(true);
    }
}

} // namespace vespry
