#include "slots/minigames/whacamole/MGWhacAMoleWeaponHammer.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"

#include <numbers>

namespace vespry {

namespace {

constexpr double SWING = std::numbers::pi / 4;
/// Where the handle's end is held, from the target's top right corner, in shares of the hammer's size.
constexpr double HOLD_X = 0.4;
constexpr double HOLD_Y = 0.2;

} // namespace

// The hammer is measured as the last swing left it, turned, so later strikes sit a little apart from the first.
std::shared_ptr<Tween> MGWhacAMoleWeaponHammer::createHitAnimationTween(const DisplayObject& target) {
    const Rect bounds = aimAt(target);
    mWeapon->setPosition(bounds.right() + HOLD_X * mWeapon->width(), bounds.y + HOLD_Y * mWeapon->height());
    mWeapon->setVisible(true);
    mWeapon->setAlpha(START_ALPHA);
    mWeapon->setRotation(0);
    const auto strike = create<Tween>(mWeapon, WEAPON_DOWN_TIME);
    strike->rotateTo(-SWING).fadeTo(1);
    return strike;
}

void MGWhacAMoleWeaponHammer::onAnimCompleteCB() {
    Engine::current().clock().tween(mWeapon, WEAPON_UP_TIME).rotateTo(SWING).fadeTo(0);
    MGWhacAMoleWeapon::onAnimCompleteCB();
}

} // namespace vespry
