#pragma once

#include "slots/controls/ISlotsMachineUI.h"
#include "slots/controls/SpinReminders.h"

#include <memory>
#include <string>

namespace vespry {

class JackpotWatch;
class PowerupButton;
class Tween;

/// The controls of a machine that is played for coins. To the shared ones it adds the jackpot, the power-up button,
/// the reminders and the good-luck message, and it gives way to the bonus game.
class SlotsMachineUISinglePlayerCompact final : public ISlotsMachineUI {
public:
    // Seconds
    static constexpr double GOOD_LUCK_MESSAGE_SPEED = 0.35;
    static constexpr double GOOD_LUCK_MESSAGE_VISIBLE_TIME = 1;

    explicit SlotsMachineUISinglePlayerCompact(const std::string& machineSku, std::string name = DEFAULT_NAME);
    ~SlotsMachineUISinglePlayerCompact() override;

private:
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

    void buildButtons() override;
    void buildTexts() override;
    void buildNumbers() override;
    void buildPowerupButton() override;
    void addJackpotStep(TokenList& steps) override;
    double leverPullY(const Rect& leverArea) const override { return leverArea.height / 2; }

    void setBetDefinitions() override;
    std::string defaultBetSku() const override;
    double money() const override;
    bool testBet() override;
    void showTotalBet() override;
    void onSpinRequested() override;
    void onSpinRefused() override;
    void onPaidSpinEnd(bool lost) override { mReminders.onPaidSpinEnd(lost); }
    void lockUI() override;
    void unlockUI() override;
    void setElementLocked(DisplayObject& element, bool locked) override;
    void disableUI() override;
    void enableUI() override;

    /// Lets the message take the place of the total bet, or the other way round.
    Tween& fadeGoodLuck(bool shown, double delay);
    void onJackpotWon(const CNotificationData& data);
    void onPowerupUse(const CNotificationData& data);
    void onMinigameStart();
    void onMinigameEnd(const CNotificationData& data);
    Tween& fadeTo(double alpha);
    void showSpinDemo(const CNotificationData& data);

    std::unique_ptr<JackpotWatch> mJackpot;
    std::shared_ptr<PowerupButton> mPowerUpButton;
    SpinReminders mReminders{*this};
    std::shared_ptr<TextField> mBetText;
    std::shared_ptr<TextField> mFeedbackText;
};

} // namespace vespry
