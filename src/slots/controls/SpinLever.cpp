/*
 * Turns a drag of the knob into a pull. Touches move the knob through setY, which also reshapes
 * the arm, and letting go either swings it back or carries it to the bottom, emits `pulled` and
 * then swings it back. mGrabTime is set just while a drag is in progress and decides which touches
 * count.
 */
#include "slots/controls/SpinLever.h"

#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/texture/RenderTexture.h"
#include "platform/window/Cursor.h"
#include "slots/flow/ResourceConstants.h"

#include <utility>

namespace vespry {

namespace {

constexpr double PULL_SECONDS = 0.15;
constexpr double RETURN_SECONDS = 0.35;
constexpr double FLICK_SECONDS = 0.25;

TexturePtr leverTexture(const std::string& id) {
    return CResourceMng::getInstance().getTexture(id, ResourceConstants::GROUP_COMMON_MACHINE);
}

} // namespace

SpinLever::SpinLever(Point home, Rect area, double pullY, std::shared_ptr<TextField> word)
    : mHome(home),
      mArea(area),
      mPullY(pullY),
      mKnob(create<Image>(leverTexture("lever_spin"))),
      mWord(std::move(word)),
      mArm(create<Sprite>()),
      mRod(mArm->addChild(create<Image>(leverTexture("lever_arm")))),
      mSocket(mArm->addChild(create<Image>(leverTexture("lever_socket")))) {}

void SpinLever::onCreate() {
    mArm->setTouchable(false);
    mArm->setPosition(mHome.x, mArea.y + mArea.height / 2);
    // The pivot at the rod's lower end keeps that end on the axle while its scale changes.
    mRod->setPivot(mRod->width() / 2, mRod->height());
    mSocket->centerPivot();

    addChild(mKnob);
    const Point knobCorner{mHome.x - mKnob->width() / 2, mHome.y - mKnob->height() / 2};
    // The word arrives with a place in the parent's space and needs one relative to the knob's
    // corner. With that corner at (60, 160), a word at (75, 190) moves to (15, 30).
    mWord->setPosition(mWord->x() - knobCorner.x, mWord->y() - knobCorner.y);
    addChild(mWord);

    centerPivot();
    setPosition(mHome);
    touched.connect(lifetime(), [this](TouchEvent& event) { onLeverTouch(event); });
}

void SpinLever::setEnabled(bool enabled) {
    mIsEnabled = enabled;
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
    // A disabled lever would not hear the finger leave.
    if (!enabled && std::exchange(mGrabTime, std::nullopt))
        swingBack();
}

TexturePtr SpinLever::picture() const {
    auto picture = std::make_shared<RenderTexture>(mKnob->width(), mKnob->height());
    picture->draw(*mKnob);
    picture->draw(*mWord);
    return picture;
}

void SpinLever::setY(double y) {
    Sprite::setY(y);
    // Seen from the front, the arm shortens as it swings towards the player and grows again below its axle.
    mSocket->setY(y - mArm->y());
    // The pivot's y is the rod's full length. For a rod of 100, a knob 60 above the axle gives a
    // scale of 0.6, and one 50 below it gives -0.5, which turns the rod over.
    mRod->setScaleY(-mSocket->y() / mRod->pivotY());
}

void SpinLever::onLeverTouch(TouchEvent& event) {
    event.stopPropagation();
    const Touch* touch = mIsEnabled ? event.touchOf(this) : nullptr;
    Engine::current().cursor().setShape(touch ? CursorShape::HAND : CursorShape::AUTO);
    if (!touch)
        return;

    if (touch->phase == TouchPhase::Began && !mGrabTime)
        mGrabTime = touch->timestamp;
    else if (touch->phase == TouchPhase::Moved && mGrabTime)
        drag(touch->locationIn(parent()));
    else if (touch->phase == TouchPhase::Ended && mGrabTime)
        release(touch->timestamp - *std::exchange(mGrabTime, std::nullopt));
}

void SpinLever::drag(Point finger) {
    // A finger outside these limits leaves the knob where it was. For an area from y 100 to 400
    // and a knob 80 high, it follows from 120 to 380.
    const double margin = height() / 4;
    if (finger.y >= mArea.y + margin && finger.y <= mArea.bottom() - margin && finger.x >= mArea.x &&
        finger.x <= mArea.x + width())
        setY(finger.y);
}

void SpinLever::release(double heldSeconds) {
    // A short pull still counts if it was quick: under 0.25 seconds and more than a knob's height
    // below the area's top.
    const bool flicked = y() > mArea.y + height() && heldSeconds < FLICK_SECONDS;
    if (y() < mPullY && !flicked) {
        swingBack();
        return;
    }
    Engine::current()
        .clock()
        .tween(this, PULL_SECONDS, Easing::OUT_BACK)
        .yTo(mArea.bottom() - height() / 2)
        .onComplete(lifetime(), [this] {
            pulled.emit();
            swingBack();
        });
}

void SpinLever::swingBack() {
    Engine::current().clock().tween(this, RETURN_SECONDS, Easing::OUT_BACK).yTo(mHome.y);
}

} // namespace vespry
