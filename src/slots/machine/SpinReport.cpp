/*
 * Works out what a finished spin pays and tells the rest of the game. The constructor computes the
 * income, updates the free spins and applies the power-up noted on the spin; announce() then sends
 * the results with the final balances, and track() reports the earnings. Construction changes the
 * saved machine state, so a spin must get exactly one report.
 */
#include "slots/machine/SpinReport.h"

#include "core/notification/TaskSender.h"
#include "core/tracking/PKMetricsConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/Spin.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/SettingsDef.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <numeric>

namespace vespry {

namespace {

constexpr double FIRST_STREAK_MULTIPLIER = 2;
constexpr double MAX_STREAK_MULTIPLIER = 4;

} // namespace

SpinReport::SpinReport(const MachineVisit& visit, Spin& spin)
    : mVisit(visit),
      mSpin(spin),
      mIsRealMoney(visit.machine->isBetable()),
      mIncome(std::accumulate(spin.prizes.begin(), spin.prizes.end(), 0.0)) {
    MachinePersistence& state = visit.state();
    // Prizes are in bets per line and are scaled by the coins bet: prizes of 5 and 10 at 20 coins
    // make 300. A jackpot is already in coins, and real-money income is left unscaled.
    if (!spin.jackpotWin && !mIsRealMoney)
        mIncome *= state.betCoins;
    // Uses up one free spin and adds those won: 3 left and 10 won give 12. At 0 left the count
    // does not go below zero.
    state.freeSpins = toInt(std::max(state.freeSpins - 1, 0) + std::max(spin.freeSpins, 0.0));
    if (!mIsRealMoney)
        applyPowerup();
}

void SpinReport::applyPowerup() {
    // The power-up comes from the spin and not from the current state, which may have changed
    // since the outcome arrived.
    const auto powerup = mSpin.powerupSku ? findDef<PowerupDefinition>(*mSpin.powerupSku) : nullptr;
    if (!powerup)
        return;
    const std::string& effect = powerup->getEffect();
    if (effect == PowerupDefinitionMng::POWERUP_EFFECT_MULTIPLIER) {
        mIncomeMult = Value(powerup->getParamValue("factor")).toNumber(1);
    } else if (effect == PowerupDefinitionMng::POWERUP_EFFECT_REFUND && mIncome == 0) {
        // The refund becomes the income of a spin that won nothing, and mRefunded lets listeners
        // tell it from a win.
        mIncome = mVisit.state().getBet();
        mRefunded = true;
    } else if (effect == PowerupDefinitionMng::POWERUP_EFFECT_INCREMENTAL_MULTIPLIER) {
        applyIncrementalMultiplier();
    }
}

// Wins in a row pay 2, 3, 4 and then 4 times the income. A spin without income sets the next
// multiplier back to 2.
void SpinReport::applyIncrementalMultiplier() {
    double& next = mVisit.state().currentPowerupMultiplier;
    if (mIncome == 0) {
        next = FIRST_STREAK_MULTIPLIER;
        return;
    }
    mIncomeMult = std::max(next, FIRST_STREAK_MULTIPLIER);
    next = std::min(mIncomeMult + 1, MAX_STREAK_MULTIPLIER);
}

double SpinReport::finalBalance() const {
    if (mIsRealMoney)
        return mVisit.player().getBetWallet();
    // Without a balance from the server it is worked out here. The stake was already taken when
    // the reels started, so only the income is added.
    return std::isnan(mSpin.finalBalance) ? mVisit.player().getCoins() + mIncome * mIncomeMult : mSpin.finalBalance;
}

double SpinReport::finalXPBalance() const {
    if (mIsRealMoney)
        return 0;
    if (!std::isnan(mSpin.finalXPBalance))
        return mSpin.finalXPBalance;
    const double bet = mVisit.state().betCoins;
    return mVisit.player().getXP() +
           PersistenceFacade::getInstance().getSettings()->getXPToAddDependingOnCoinsWon(mIncome / bet, bet);
}

void SpinReport::announce() const {
    const auto spin = sharedFrom(&mSpin);
    // Both balances are read before anything is sent, so a listener to the jackpot message cannot
    // alter what SPIN_END reports.
    const double coins = finalBalance();
    const double xp = finalXPBalance();
    if (mSpin.jackpotWin && !mIsRealMoney)
        mVisit.sender.send(SlotsNotificationTask::SPIN_END_JACKPOT, {{"income", mIncome}, {"spin", spin}});
    mVisit.sender.send(SlotsNotificationTask::SPIN_END, {{"income", mIncome},
                                                         {"refunded", mRefunded},
                                                         {"incomeMult", mIncomeMult},
                                                         {"spin", spin},
                                                         {"finalXPBalance", xp},
                                                         {"finalBalance", coins}});
}

void SpinReport::track(bool isMaxBet) const {
    // Only coin winnings are tracked; a refund has an income too and so counts among them.
    if (mIncome <= 0 || mIsRealMoney)
        return;
    const MachinePersistence& state = mVisit.state();
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_ECONOMY;
    event->event = PKMetricsConstants::EVENT_EARN_PC;
    event->label = PKMetricsConstants::LABEL_CONFIRMED;
    event->product = GameMetricsConstants::PRODUCT_ECONOMY_EARN_PC_GAME_WINNINGS;
    event->productDetail = isMaxBet ? "max_bet" : fmt::format("{}:{}", state.betCoins, state.betLines);
    event->paidCurrencyDelta = static_cast<std::uint32_t>(toInt64(std::abs(mIncome * mIncomeMult)));
    mVisit.sender.send(CNotificationTask::TRACK, event);
}

} // namespace vespry
