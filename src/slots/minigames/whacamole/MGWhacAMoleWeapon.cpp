/*
 * Keeps one hidden picture on the container and reuses it for each strike, while the heirs supply
 * the strike's tween and the return. Disposal and every new launch renew mLifetime, which cuts off
 * a completion that is still pending.
 */
#include "slots/minigames/whacamole/MGWhacAMoleWeapon.h"

#include "core/display/SpriteUtils.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace vespry {

MGWhacAMoleWeapon::~MGWhacAMoleWeapon() {
    dispose();
}

// Runs after construction, from make, because createWeaponDO and pivotFraction are virtual and a
// constructor of this class would not reach the heir's versions.
void MGWhacAMoleWeapon::setUp(Sprite& container, const std::string& group) {
    mWeapon = createWeaponDO(group);
    mWeapon->setName(RESOURCE_WEAPON);
    mWeapon->setTouchable(false);
    mWeapon->setVisible(false);
    container.addChild(mWeapon);
    SpriteUtils::changePivotWithoutChangingPosition(*mWeapon, pivotFraction());
}

void MGWhacAMoleWeapon::dispose() {
    mLifetime.renew();
    mCallback = nullptr;
    if (const auto weapon = std::exchange(mWeapon, nullptr)) {
        // The destructor also comes through here, possibly after the engine has gone.
        if (Engine::exists())
            Engine::current().clock().removeTweens(*weapon);
        weapon->removeFromParent(true);
    }
}

void MGWhacAMoleWeapon::launchHitAnimation(const DisplayObject& target, std::function<void()> onStrike) {
    mCallback = std::move(onStrike);
    // A strike that is cut short must not call back.
    mLifetime.renew();
    AnimationClock& clock = Engine::current().clock();
    // A return still fading to 0 would otherwise work against the new strike's fade to 1.
    clock.removeTweens(*mWeapon);
    const auto strike = createHitAnimationTween(target);
    strike->onComplete(mLifetime, [this] { onAnimCompleteCB(); });
    clock.add(*strike);
}

std::shared_ptr<Image> MGWhacAMoleWeapon::createWeaponDO(const std::string& group) {
    return CResourceMng::getInstance().getImage(RESOURCE_WEAPON, group);
}

void MGWhacAMoleWeapon::onAnimCompleteCB() {
    if (mCallback)
        mCallback();
}

// Copies the target's whole scale, not just its sign. The bounds are in the coordinates of the
// weapon's parent, so heirs can use them directly as a position.
Rect MGWhacAMoleWeapon::aimAt(const DisplayObject& target) {
    mWeapon->setScaleX(target.scaleX());
    mWeapon->setScaleY(target.scaleY());
    return target.boundsIn(mWeapon->parent());
}

} // namespace vespry
