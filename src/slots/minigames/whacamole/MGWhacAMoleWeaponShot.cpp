/*
 * Flashes the picture over the target's centre, fading it in as the strike and out as the return.
 */
#include "slots/minigames/whacamole/MGWhacAMoleWeaponShot.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"

namespace vespry {

std::shared_ptr<Tween> MGWhacAMoleWeaponShot::createHitAnimationTween(const DisplayObject& target) {
    mWeapon->setPosition(aimAt(target).center());
    mWeapon->setVisible(true);
    mWeapon->setAlpha(START_ALPHA);
    const auto strike = create<Tween>(mWeapon, WEAPON_SHOW_TIME);
    strike->fadeTo(1);
    return strike;
}

void MGWhacAMoleWeaponShot::onAnimCompleteCB() {
    // Started before the base calls back, so a strike launched from the callback can still remove
    // it.
    Engine::current().clock().tween(mWeapon, WEAPON_HIDE_TIME).fadeTo(0);
    MGWhacAMoleWeapon::onAnimCompleteCB();
}

} // namespace vespry
