/*
 * Decides on each step of an idle machine whether to start a spin without the player. An announced
 * popup holds everything back until it has closed; after that free spins come first, and paid
 * auto-spins follow only when none are left. Spins are started by notification, with a request
 * built from the current state of the machine.
 */
#include "slots/machine/AutoPlay.h"

#include "core/popup/CPopup.h"
#include "core/popup/CPopupMng.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/reels/ReelCells.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"

#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr int POPUP_SCATTERS = 5;
/// Auto-spin warns once when the coins cover no more bets than this.
constexpr int LOW_BALANCE_BETS = 5;

// The part that both kinds of spin share; the callers add either the free-spin mark or the amount
// of the bet.
Pooled<CNotificationData> spinRequest(const MachineVisit& visit) {
    auto request = pooled();
    request->set("lines", visit.state().betLines);
    request->set("bet", visit.state().betSku);
    request->set("mechanic", visit.mechanic->getSku());
    request->set("machine", visit.machine->getSku());
    request->set("coins", visit.state().betCoins);
    return request;
}

} // namespace

void AutoPlay::announceFreeSpins(CMessageCenter* center) {
    // Without a factory no popup is made, so step() has nothing to wait for, but the music and the
    // sound still play.
    if (const auto& makePopup = Factories::getInstance().freeSpinsPopup) {
        const std::string scatter = ReelCells::pictureName(mVisit.mechanic->getScatterSymbol());
        mFreeSpinsPopup =
            makePopup(center, mVisit.machine->getAssetsGroup(), scatter, POPUP_SCATTERS, mVisit.state().freeSpins);
        MachineCues::openPopup(mVisit.sender, mFreeSpinsPopup);
    }
    MachineCues::playMusic(mVisit.sender, SlotsSoundList::MUSIC_AMBIENT, mVisit.machine->getSoundGroup());
    MachineCues::playSound(mVisit.sender, SlotsSoundList::FX_SECRET, ResourceConstants::GROUP_SOUND);
}

void AutoPlay::step(CMessageCenter* center) {
    // The flag is cleared even when no free spins are left, so the announcement is then dropped
    // and not put off.
    if (std::exchange(mMustAnnounce, false) && mVisit.state().freeSpins > 0)
        announceFreeSpins(center);
    if (mFreeSpinsPopup && mFreeSpinsPopup->getState() != CPopup::STATE_CLOSED)
        return;
    mFreeSpinsPopup = nullptr;
    // With 3 free spins left and auto-spin on, free spins are started until the count is 0.
    // Auto-spin also waits for every other popup to go, which free spins do not.
    if (mVisit.state().freeSpins > 0)
        startFreeSpin();
    else if (mVisit.state().autoSpin && CPopupMng::getPopupCnt() == 0)
        startAutoSpin();
}

void AutoPlay::startFreeSpin() const {
    const auto request = spinRequest(mVisit);
    request->set("freespin", true);
    mVisit.sender.send(SPIN_START, request);
}

void AutoPlay::startAutoSpin() const {
    MachinePersistence& state = mVisit.state();
    TaskSender& sender = mVisit.sender;
    // At a bet of 100 the warning comes with 500 coins or fewer, and not with 501. It switches
    // auto-spin off, and as it is marked as shown, turning auto-spin on again plays on until
    // testBet() fails.
    if (!state.autoSpinWarningShown && LOW_BALANCE_BETS * state.getBet() >= mVisit.player().getCoins()) {
        state.autoSpin = false;
        state.autoSpinWarningShown = true;
        sender.send(OPEN_AUTOSPIN_WARNING,
                    {{"icon", "btn_spin_auto"}, {"iconGroup", mVisit.machine->getButtonGroup()}});
    } else if (state.testBet(mVisit.player())) {
        const auto request = spinRequest(mVisit);
        request->set("betAmount", state.betDefs.at(state.betIdx)->getValue());
        sender.send(SPIN_START, request);
    } else {
        // No target amount is sent, so the warning popup offers the coins tab. No spin follows, so
        // the machine is set ready here.
        sender.send(CNotificationTask::PURCHASE_USER_NOT_ENOUGH_COINS);
        sender.send(CNotificationTask::EFFECT_STOP);
        sender.send(SET_MACHINE_READY);
    }
}

} // namespace vespry
