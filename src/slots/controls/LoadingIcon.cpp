/*
 * Runs two hands round a clock face in a container that the owner can show through getGraphics.
 * The parts exist only between build and dispose, and update uses the hands without a check, so it
 * may run only in that time.
 */
#include "slots/controls/LoadingIcon.h"

#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "slots/flow/ResourceConstants.h"

namespace vespry {

namespace {

constexpr double MINUTE_HAND_MS_PER_RADIAN = 400;
constexpr double HOURS_ON_DIAL = 12;
/// The pictures of the hands point to three.
constexpr double TWELVE_O_CLOCK = -PI / 2;

} // namespace

void LoadingIcon::build() {
    mContainer = create<Sprite>();
    addPart("clock");
    mMinuteHand = addPart("clock_minute_hand");
    mHourHand = addPart("clock_hour_hand");
    mMinuteHand->setRotation(TWELVE_O_CLOCK);
    mHourHand->setRotation(TWELVE_O_CLOCK);
}

void LoadingIcon::dispose() {
    if (mContainer)
        mContainer->removeFromParent(true);
    mContainer = nullptr;
    mMinuteHand = mHourHand = nullptr;
}

void LoadingIcon::update(int dt) {
    // With `dt` in milliseconds, the minute hand needs 2π × 400, about 2513 ms, for a full turn.
    // The hour hand gets a twelfth of each step, so it goes round in about 30 seconds.
    const double turn = dt / MINUTE_HAND_MS_PER_RADIAN;
    mMinuteHand->setRotation(mMinuteHand->rotation() + turn);
    mHourHand->setRotation(mHourHand->rotation() + turn / HOURS_ON_DIAL);
}

std::shared_ptr<DisplayObject> LoadingIcon::getGraphics() const {
    return mContainer;
}

std::shared_ptr<DisplayObject> LoadingIcon::addPart(const char* picture) {
    const auto part = create<Image>(CResourceMng::getInstance().getTexture(picture, ResourceConstants::GROUP_HUD));
    part->setName(picture);
    part->centerPivot();
    return mContainer->addChild(part);
}

} // namespace vespry
