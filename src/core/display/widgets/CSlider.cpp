/*
 * A two-state switch: a strip slides behind a fixed window while a knob moves along the track.
 * Touches drag both parts through dragTo, and release decides the final state and hands it to
 * setStatus, which glides them to their ends. Only release runs the trigger and asks for the
 * sound, so a status set by code stays silent. Each time the strip moves, the clip has to be moved
 * against it by updateClipRect.
 */
#include "core/display/widgets/CSlider.h"

#include "core/display/layout/CLayoutArea.h"
#include "core/notification/CNotificationTask.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>

namespace vespry {

namespace {

constexpr double LONGEST_TAP = 0.25;
/// In points a second.
constexpr double GLIDE_SPEED = 500;
constexpr double WINDOW_INSET = 2;

std::shared_ptr<Image> unsmoothedImage(TexturePtr texture) {
    auto image = create<Image>(std::move(texture));
    image->setSmoothing(Smoothing::None);
    return image;
}

} // namespace

CSlider::CSlider(TexturePtr strip, TexturePtr mask, TexturePtr knob, bool status, const CLayoutArea& track)
    : mStatus(status),
      mTrackWidth(track.width),
      mTrackHeight(track.height),
      mBack(addChild(create<ClippedSprite>())),
      mTop(addChild(unsmoothedImage(std::move(mask)))),
      mSelector(addChild(unsmoothedImage(std::move(knob)))),
      mBackTween(create<Tween>()),
      mSelectorTween(create<Tween>()) {
    mBack->addChild(unsmoothedImage(std::move(strip)));
    mBack->setClipRect(Rect{0, 0, 1, 1});
    mTop->setName("track");
    mSelector->setName("knob");
    mSelector->centerPivot();
    // The strip has to be in mBack by now, since the height is taken from it.
    mSelector->setY(mBack->height() / 2);
    // The whole switch answers, track and knob alike: a knob alone is a small target for a finger.
    setUseHandCursor(true);
    touched.connect(lifetime(), [this](TouchEvent& event) { onTouch(event); });
    addedToStage.connect(lifetime(), [this] { updateClipRect(); });
    setStatus(status);
}

void CSlider::setStatus(bool status) {
    mStatus = status;
    const double distance = status ? -mBack->x() : mSelector->x() - offX();
    // The time follows from the distance still to go: 50 points take 0.1 seconds, and a switch
    // already at its end takes none. Strip and knob share it, so they arrive together.
    const double seconds = std::max(distance, 0.0) / GLIDE_SPEED;
    mBackTween->reset(mBack, seconds).xTo(status ? 0 : offX() - mBack->width() / 2).onUpdate(lifetime(), [this] {
        updateClipRect();
    });
    mSelectorTween->reset(mSelector, seconds).xTo(status ? onX() : offX());
    Engine::current().clock().add(mBackTween);
    Engine::current().clock().add(mSelectorTween);
}

void CSlider::updateClipRect() {
    if (parent()) {
        // The clip rectangle is in the strip's own space, so its position is subtracted to hold
        // the window still. With the strip at -40 the clip starts at 42, which is 2 in the
        // switch's space.
        mBack->setClipRect(Rect{WINDOW_INSET - mBack->x(), WINDOW_INSET - mBack->y(), mTrackWidth - 2 * WINDOW_INSET,
                                mTrackHeight - 2 * WINDOW_INSET});
    }
}

void CSlider::dispose() {
    Sprite::dispose();
    removeMessageCenter();
}

void CSlider::onTouch(const TouchEvent& event) {
    if (const Touch* began = event.touch(TouchPhase::Began))
        mTouchTimestamp = began->timestamp;
    else if (const Touch* moved = event.touch(TouchPhase::Moved))
        dragTo(moved->locationIn(this).x);
    else if (const Touch* ended = event.touch(TouchPhase::Ended))
        release(ended->timestamp);
}

void CSlider::dragTo(double x) {
    // A finger beyond either end is ignored, so the knob keeps its last place within the track.
    if (x < offX() || x > onX())
        return;
    mSelector->setX(x);
    mBack->setX(x - mBack->width() / 2);
    updateClipRect();
}

void CSlider::release(double timestamp) {
    const bool tapped = timestamp - mTouchTimestamp <= LONGEST_TAP;
    // A touch of up to 0.25 seconds flips the switch wherever it lands. After a longer one the
    // knob's place decides, and the exact middle counts as on.
    setStatus(tapped ? !mStatus : mSelector->x() >= mTop->bounds().center().x);
    // Runs after setStatus, so it receives the new state, and from a copy, so it may replace
    // mTriggerFunc while it runs. A drag that ends in the old state calls it too.
    if (const auto trigger = mTriggerFunc)
        trigger(mStatus);
    if (mTriggerSound)
        send(CNotificationTask::PLAY_SFX, {{"soundName", mTriggerSound}});
}

} // namespace vespry
