#pragma once

#include "core/notification/NotifyReceiver.h"
#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"
#include "slots/profile/PowerupsSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class MachinePersistence;
class PowerupButtonFace;
class PowerupDefinition;
class PowerupDefinitionMng;
class ProfilePlayer;
class Tween;

/// The machine's power-up button. Paid spins fill it; when full it rolls the next power-up, or offers the shop to a
/// player who has none. A tap uses the power-up, whose spins then drain the button again.
///
/// Its owner calls `setMessageCenter` and then `build`, which puts the pivot in the middle of the disc (56 by 56).
class PowerupButton final : public Sprite, public NotifyReceiver {
public:
    enum State { STATE_FILLING, STATE_ANIMATION, STATE_READY, STATE_WAITING_CONFIRM, STATE_COOLDOWN, STATE_BUY_MORE };

    /// The two names that a button can be made with. Spins do not fill the second kind.
    static constexpr char TYPE_POWERUP[] = "btn_powerup";
    static constexpr char TYPE_POWERDOWN[] = "btn_powerdown";
    static constexpr double TWEEN_LENGTH_FILL = 3;
    /// The size it swells to, about its disc's middle, while it calls for a press.
    static constexpr double BUMP_SCALE = 1.05;

    /// `skin` is the resource group of the button's pictures.
    PowerupButton(const std::string& name, std::string skin, MachinePersistence& machine,
                  const PowerupDefinitionMng& definitions);

    void build(ProfilePlayer& profile);

    /// From 0 to 100. It does not change the count of spins.
    void setPercentage(double percent, bool animate = true);
    void enable();
    void disable();
    /// While locked it takes no touch, whatever state it enters; unlocked, it takes them as its state allows.
    void setLocked(bool locked);
    void usePowerup();
    void refreshIconTextures();

    State getState() const { return mState; }
    /// Whether enough spins have been paid since the last power-up.
    bool getPowerUpReady() const { return mSpins >= mSpinsNeeded; }
    /// The share of those spins, from 0 to 100.
    double getPowerUpPercentage() const;

    std::string getName() const override { return "PowerupButton"; }
    bool useHandCursor() const override { return mEnabled; }
    void dispose() override;

    /// How full the disc is drawn, from 0 to 1.
    double mPercentage = 0;

private:
    bool isPowerdown() const { return name() == TYPE_POWERDOWN; }
    std::shared_ptr<const PowerupDefinition> nextPowerup();

    void setTakesTouches(bool takes);
    void changeState(State state);
    void enterState();
    void checkCompletion();
    void endPowerup();
    /// Ends what a use began on the reels, the screen and in the music.
    void endEffects();

    void onBarUpdate();
    void onBarComplete();
    void onSpinStart(const CNotificationData& data);
    void onActivate();
    void onConfirm(const CNotificationData& data);
    void onCancel();
    void onHudUpdated();
    void onTouch(const TouchEvent& event);

    void bump(bool grow = true);
    void stopBump();

    std::string mSkin;
    MachinePersistence& mMachine;
    const PowerupDefinitionMng& mDefinitions;
    PowerupsSystem mPowerupsSystem;
    std::shared_ptr<ProfilePlayer> mProfile;

    /// What a use took from the player until it is confirmed, to give back if it is cancelled.
    struct UnconfirmedUse {
        std::string sku;
        int taken = 0;
    };
    std::optional<UnconfirmedUse> mUnconfirmed;

    State mState = STATE_FILLING;
    int mSpinsNeeded = 1;
    int mSpins = 0;
    int mRemainingCooldown = 0;
    bool mEnabled = true;
    bool mLocked = false;
    bool mTakesTouches = false;
    bool mSpinning = false;
    bool mWaitingToActivate = false;
    bool mRouletteComplete = false;
    bool mPressed = false;

    std::shared_ptr<PowerupButtonFace> mFace;
    std::vector<TexturePtr> mIconTextures;
    std::shared_ptr<Tween> mFillTween;
    std::shared_ptr<Tween> mBumpTween;
};

} // namespace vespry
