#include "slots/controls/SpinLever.h"

#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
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

SpinLever::SpinLever(Point home, Rect area, double pullY)
    : Image(leverTexture("lever_spin")),
      mHome(home),
      mArea(area),
      mPullY(pullY),
      mArm(create<Sprite>()),
      mRod(mArm->addChild(create<Image>(leverTexture("lever_arm")))),
      mSocket(mArm->addChild(create<Image>(leverTexture("lever_socket")))) {}

void SpinLever::onCreate() {
    mArm->setTouchable(false);
    mArm->setPosition(mHome.x, mArea.y + mArea.height / 2);
    mRod->setPivot(mRod->width() / 2, mRod->height());
    mSocket->centerPivot();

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

void SpinLever::setY(double y) {
    Image::setY(y);
    // Seen from the front, the arm shortens as it swings towards the player and grows again below its axle.
    mSocket->setY(y - mArm->y());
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
    const double margin = height() / 4;
    if (finger.y >= mArea.y + margin && finger.y <= mArea.bottom() - margin && finger.x >= mArea.x &&
        finger.x <= mArea.x + width())
        setY(finger.y);
}

void SpinLever::release(double heldSeconds) {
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
