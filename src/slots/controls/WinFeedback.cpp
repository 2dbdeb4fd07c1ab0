/*
 * Sorts the result of a spin into a free spin or a paid one, by whether the free spins panel is
 * open, and sends the matching effects, sounds and offers. Free wins gather on the panel until no
 * free spins are left, and then their total is presented. A paid win gets one effect, picked by
 * rank, and a big one also goes to the leader board.
 */
#include "slots/controls/WinFeedback.h"

#include "core/config/Config.h"
#include "core/notification/TaskSender.h"
#include "engine/display/Sprite.h"
#include "slots/controls/FeedbackArea.h"
#include "slots/controls/Seat.h"
#include "slots/flow/GameConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/Spin.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/SettingsDef.h"

#include <cmath>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// How long the total of a run of free spins stays on its panel.
constexpr double TOTAL_SECONDS = 1;

} // namespace

// The threshold is read once, so the settings must be there by now, and a later change to them
// does not reach this object.
WinFeedback::WinFeedback(TaskSender& sender, const MachineDefinition& machine, Sprite& canvas, Rect window,
                         FeedbackArea& freeSpinsPanel)
    : mSender(sender),
      mMachine(machine),
      mCanvas(canvas),
      mWindow(window),
      mFreeSpinsPanel(freeSpinsPanel),
      mBigWinThreshold(PersistenceFacade::getInstance().getSettings()->getBigWinArea()) {}

void WinFeedback::present(const CNotificationData& result) {
    const double income = result["income"].toNumber(0);
    // Only betable machines pay fractions. Elsewhere 12.7 counts as 12, and 0.4 as no win at all.
    const double win = mMachine.isBetable() ? income : std::trunc(income);
    const double multiplier = result["incomeMult"].toNumber(1);
    if (mFreeSpinsPanel.isOpen())
        presentFreeSpin(win * multiplier);
    else if (win > 0)
        presentPaidSpin(result, win, multiplier);
}

void WinFeedback::presentFreeSpin(double win) {
    if (win > 0)
        mFreeSpinsPanel.addIncome(win);
    // The last spin of the run goes past this block: its win is already on the panel and shows
    // only as part of the total.
    if (Seat::state().freeSpins > 0) {
        if (win > 0)
            showEffect(SlotsEffectsList::WIN_FREE, win);
        return;
    }

    mFreeSpinsPanel.onComplete(TOTAL_SECONDS);
    const double total = mFreeSpinsPanel.getIncome();
    if (total > 0) {
        showEffect(SlotsEffectsList::WIN_FREE_END, total);
        MachineCues::playSound(mSender, SlotsSoundList::FX_PRIZE_SMALL, mMachine.getSoundGroup());
    }
    // Sent for a total of 0 as well, so that the end of the run is always announced.
    mSender.send(FREE_SPIN_END, {{"winAmount", total}});
}

void WinFeedback::presentPaidSpin(const CNotificationData& result, double win, double multiplier) {
    const bool isRefund = result["refunded"].truthy();
    // A win that is multiplied, refunded or made on a betable machine can be neither a jackpot nor
    // big.
    const bool canBeGrand = multiplier == 1 && !isRefund && !mMachine.isBetable();
    const auto spin = result["spin"].as<Spin>();
    const bool isJackpot = canBeGrand && spin && spin->jackpotWin;
    // With a bet of 50 and a threshold of 20, a win of 1000 is big and 999 is not. The memory flag
    // in Config turns big wins into ordinary ones.
    const bool isBig =
        canBeGrand && win / Seat::state().betCoins >= mBigWinThreshold && !Config::SHIT_DEVICE_MEMORY_USAGE;

    // The first match wins, so a jackpot that is also big shows the jackpot effect, yet keeps the
    // big sound and the leader board entry. Only the offer to share is left out for it.
    showEffect(multiplier != 1 ? SlotsEffectsList::WIN_MULTIPLIED
               : isRefund      ? SlotsEffectsList::REFUND
               : isJackpot     ? SlotsEffectsList::WIN_JACKPOT
               : isBig         ? SlotsEffectsList::WIN_BIG
                               : SlotsEffectsList::WIN_SMALL,
               win, multiplier);
    MachineCues::playSound(mSender, isBig ? SlotsSoundList::FX_PRIZE_BIG : SlotsSoundList::FX_PRIZE_SMALL,
                           ResourceConstants::GROUP_SOUND);
    if (!isBig)
        return;
    if (!isJackpot)
        mSender.send(LAUNCH_FEED_POPUP, {{"sku", "bigWin"}, {"callback", FeedShares::SHARE_BIG_WIN}});
    mSender.send(CNotificationTask::UPDATE_LEADER_BOARD,
                 {{"board", GameConstants::LEADER_BOARD_BIG_WIN}, {"amount", win}});
}

void WinFeedback::showEffect(std::string_view type, double value, double multiplier) const {
    // `depth` is a share of the window's height from its top. In a window that starts at 100 and
    // is 300 high, a third gives 200 and two thirds give 300, before the change to global
    // coordinates.
    const auto onStage = [this](double depth) {
        return mCanvas.localToGlobal({mWindow.x + mWindow.width / 2, mWindow.y + mWindow.height * depth});
    };
    const auto effect = pooled<EffectNotificationData>();
    effect->type = type;
    effect->container = sharedFrom(&mCanvas);
    effect->supportPosition = onStage(1.0 / 3);
    effect->beginPosition = onStage(2.0 / 3);
    effect->endPosition = effect->beginPosition();
    effect->time = SlotsEffectsConstants::SPIN_WIN_LENGTH / 2;
    effect->value = value;
    if (multiplier != 1)
        effect->multiplier = multiplier;
    effect->set("factor", Seat::state().betCoins);
    mSender.send(EFFECT_TEXTURE, effect);
}

} // namespace vespry
