#pragma once

namespace vespry {

class NotifyReceiver;

/// Counts the paid spins of a visit, and now and then reminds the player of a power-up or of the timed bonus.
class SpinReminders {
public:
    static constexpr int POWERUP_REMINDER_SPINS = 5;
    static constexpr int DAILY_BONUS_REMINDER_SPINS_IF_AVAILABLE = 15;
    static constexpr int DAILY_BONUS_REMINDER_SPINS_IF_NOT_AVAILABLE = 10;
    /// A bonus that is ready is mentioned only to a player with less than this share of it.
    static constexpr double DAILY_BONUS_REMINDER_AMOUNT_THRESHOLD = 0.5;

    explicit SpinReminders(NotifyReceiver& owner) : mOwner(owner) {}

    void onSpinWithPowerupReady() { ++mSpinsWhilePowerUpReady; }
    void onPowerupUse() { mSpinsWhilePowerUpReady = 0; }
    void onPaidSpinEnd(bool lost);

private:
    void remindOfPowerup();
    void remindOfDailyBonus();

    NotifyReceiver& mOwner;
    int mSpinsWhilePowerUpReady = 0;
    bool mShownPowerupBuyReminder = false;
    int mDailyBonusSpinCount = 0;
};

} // namespace vespry
