/*
 * Runs at the end of a paid spin and decides whether to send the owner a nudge. The power-up nudge
 * needs a lost spin and a full count of spins made with a power-up ready, a count that the
 * header's methods raise and clear. The bonus nudge has its own count and goes out on wins too,
 * until a flag in the profile stops it.
 */
#include "slots/controls/SpinReminders.h"

#include "core/notification/NotifyReceiver.h"
#include "slots/controls/Seat.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PopupTabs.h"
#include "slots/machine/MachineCues.h"
#include "slots/notification/PowerupReminders.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"

#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

void SpinReminders::onPaidSpinEnd(bool lost) {
    // A win leaves the count standing, so the reminder waits for the next loss.
    if (lost && mSpinsWhilePowerUpReady >= POWERUP_REMINDER_SPINS)
        remindOfPowerup();
    remindOfDailyBonus();
}

void SpinReminders::remindOfPowerup() {
    mSpinsWhilePowerUpReady = 0;
    if (Seat::player().getPowerupsTotal() > 0) {
        mShownPowerupBuyReminder = false;
        mOwner.send(LAUNCH_PUSH_NOTIFICATION, {{"id", PowerupReminders::REMINDER_POWERUP_ACTIVATE}});
        return;
    }
    // The first pass sets the flag and goes on. Later ones stop here until a pass that finds
    // power-ups in stock clears it.
    if (std::exchange(mShownPowerupBuyReminder, true))
        return;
    if (Seat::player().getCollectPowerupCompleteCountdown() <= 0) {
        mOwner.send(OPEN_SHOP, {{"tab", ShopTab::POWERUPS}});
        mOwner.send(SHOP_HIGHLIGHT_FREE_POWERUP);
    } else {
        mOwner.send(LAUNCH_PUSH_NOTIFICATION, {{"id", PowerupReminders::REMINDER_POWERUP_BUY}});
    }
}

void SpinReminders::remindOfDailyBonus() {
    ProfilePlayer& player = Seat::player();
    if (!player.mTutorialComplete || player.getFlag(Profile::FLAG_DAILY_COLLECT_REMINDER_SHOWN))
        return;
    ++mDailyBonusSpinCount;
    const bool isShortOfCoins =
        player.getCoins() < DAILY_BONUS_REMINDER_AMOUNT_THRESHOLD * player.getCollectBonusMaxAmount();
    // With a maximum bonus of 1000 ready to collect, 499 coins and 15 spins are due, 500 coins are
    // not. While the countdown still runs, 10 spins are enough, whatever the coins.
    const bool isDue = player.getCollectBonusCompleteCountdown() <= 0
                           ? isShortOfCoins && mDailyBonusSpinCount >= DAILY_BONUS_REMINDER_SPINS_IF_AVAILABLE
                           : mDailyBonusSpinCount >= DAILY_BONUS_REMINDER_SPINS_IF_NOT_AVAILABLE;
    if (!isDue)
        return;
    if (const auto& makePopup = Factories::getInstance().dailyBonusReminderPopup)
        MachineCues::openPopup(mOwner, makePopup(mOwner.messageCenter()));
    player.setFlag(Profile::FLAG_DAILY_COLLECT_REMINDER_SHOWN, true);
}

} // namespace vespry
