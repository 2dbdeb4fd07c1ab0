#pragma once

#include "core/notification/NotifyReceiver.h"
#include "engine/animation/Easing.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace vespry {

class CNumberField;
class Image;
class PowerupDefinition;
class TextField;
class Tween;

/// A small panel beside the machine's logo. One shows how many free spins are left and what they have won, the other
/// which power-up is active and for how many more spins. It is hidden until it is shown.
class FeedbackArea : public Sprite, public NotifyReceiver {
public:
    enum Use { USE_AS_FREESPINS, USE_AS_POWERUP };

    /// `skin` is the group of the main picture.
    FeedbackArea(Use use, std::string skin);

    /// The panel's top-left corner is then at the parent's origin, and its pivot in its middle.
    void build();

    /// From being shown until `onComplete`.
    bool isOpen() const { return mIsOpen; }
    /// Shrinks away after `delay` seconds.
    void onComplete(double delay = 0);

    // The free-spins panel; the other ignores these and has an income of -1.
    void onShowFreeSpins();
    void addIncome(double amount);
    double getIncome() const;
    void resetIncome();

    // The power-up panel
    void onPowerupShow(const PowerupDefinition& powerup);
    void setPowerup(const std::string& texture, const std::string& group, const std::string& title);

    std::string getName() const override;
    void dispose() override;

private:
    void open();
    Tween& scaleTo(double scale, Easing easing);
    void onSpinStart();
    void setPowerupSpins(int spins);

    Use mUse;
    std::string mSkin;
    bool mIsOpen = false;
    /// The spins left to the power-up.
    int mCountdown = 0;

    std::shared_ptr<Image> mImage;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<CNumberField> mSpinCounter;
    std::shared_ptr<CNumberField> mValue;
    std::shared_ptr<Tween> mTween;
};

} // namespace vespry
