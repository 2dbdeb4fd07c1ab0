#pragma once

#include "slots/minigames/whacamole/MGWhacAMoleWeapon.h"

namespace vespry {

/// A flash of light over the target, like a shot that lands.
class MGWhacAMoleWeaponShot final : public MGWhacAMoleWeapon {
public:
    static constexpr double WEAPON_SHOW_TIME = 0.05;
    static constexpr double WEAPON_HIDE_TIME = 0.25;

    double getAnimDuration() const override { return WEAPON_SHOW_TIME; }

protected:
    std::shared_ptr<Tween> createHitAnimationTween(const DisplayObject& target) override;
    Point pivotFraction() const override { return {0.5, 0.5}; }
    void onAnimCompleteCB() override;

private:
    friend class MGWhacAMoleWeapon;
    MGWhacAMoleWeaponShot() = default;
};

} // namespace vespry
