#pragma once

#include "slots/minigames/whacamole/MGWhacAMoleWeapon.h"

namespace vespry {

/// A mallet that swings down onto the target from its right, and on past its rest as it fades.
class MGWhacAMoleWeaponHammer final : public MGWhacAMoleWeapon {
public:
    static constexpr double WEAPON_DOWN_TIME = 0.15;
    static constexpr double WEAPON_UP_TIME = 0.25;

    double getAnimDuration() const override { return WEAPON_DOWN_TIME; }

protected:
    std::shared_ptr<Tween> createHitAnimationTween(const DisplayObject& target) override;
    /// It turns about the end of its handle.
    Point pivotFraction() const override { return {1, 1}; }
    void onAnimCompleteCB() override;

private:
    friend class MGWhacAMoleWeapon;
    MGWhacAMoleWeaponHammer() = default;
};

} // namespace vespry
