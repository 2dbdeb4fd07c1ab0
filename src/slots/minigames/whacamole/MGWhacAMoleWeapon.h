#pragma once

#include "base/Geometry.h"
#include "base/Lifetime.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>

namespace vespry {

class DisplayObject;
class Image;
class Sprite;
class Tween;

/// The strike that answers a tap on a whac-a-mole target: a short tween of one picture over the target, then a
/// return that fades it away. The hit lasts exactly as long as the strike (`getAnimDuration`).
class MGWhacAMoleWeapon {
public:
    /// The values of the machine's "minigameWeapon".
    static constexpr char WEAPON_HAMMER[] = "hammer";
    static constexpr char WEAPON_SHOT[] = "shot";
    /// The weapon's picture in the game's group.
    static constexpr char RESOURCE_WEAPON[] = "weapon";

    /// The weapon's picture goes on top of the container, invisible and untouchable.
    template <std::derived_from<MGWhacAMoleWeapon> Kind>
    static std::unique_ptr<Kind> make(Sprite& container, const std::string& group) {
        std::unique_ptr<Kind> weapon(new Kind());
        weapon->setUp(container, group);
        return weapon;
    }

    virtual ~MGWhacAMoleWeapon();
    MGWhacAMoleWeapon(const MGWhacAMoleWeapon&) = delete;
    MGWhacAMoleWeapon& operator=(const MGWhacAMoleWeapon&) = delete;

    /// Takes the picture off the display and forgets the callback. Safe to repeat.
    virtual void dispose();
    /// Cuts short whatever runs, strike or return (a cut strike never calls back), and strikes at the target.
    /// `onStrike` runs once the strike is over, after the return has begun.
    void launchHitAnimation(const DisplayObject& target, std::function<void()> onStrike);
    const std::shared_ptr<Image>& getWeaponDO() const { return mWeapon; }
    /// Seconds.
    virtual double getAnimDuration() const = 0;

protected:
    /// Of the picture as a strike begins.
    static constexpr double START_ALPHA = 0.25;

    MGWhacAMoleWeapon() = default;

    /// Not yet on the clock.
    virtual std::shared_ptr<Tween> createHitAnimationTween(const DisplayObject& target) = 0;
    virtual std::shared_ptr<Image> createWeaponDO(const std::string& group);
    /// The point of the picture, as a share of its size, about which it turns and by which it is placed.
    virtual Point pivotFraction() const = 0;
    /// An heir starts its return first and then calls this.
    virtual void onAnimCompleteCB();
    /// Mirrors the weapon as the target is mirrored. Answers the target's bounds beside the weapon.
    Rect aimAt(const DisplayObject& target);

    std::shared_ptr<Image> mWeapon;
    Lifetime mLifetime;

private:
    void setUp(Sprite& container, const std::string& group);

    std::function<void()> mCallback;
};

} // namespace vespry
