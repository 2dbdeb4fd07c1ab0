/*
 * Shows a real-money wallet and a clock over a machine. During a spin the bet is taken off the
 * displayed number at once, and SPIN_END replaces that with the player's wallet. After a visit to
 * the deposit page, the click flag, the activation handler and extendedUpdate work together to
 * request the wallet and show it when it arrives. It derives from Hud directly, so it has no
 * levels, power-ups or shop.
 */
#include "slots/hud/HudSPCompactBetable.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/StartParameters.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CNumberField.h"
#include "core/utils/CTextMng.h"
#include "platform/Runtime.h"
#include "platform/time/CalendarDate.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/BetableWallet.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/hud.h"

namespace vespry {

using namespace SlotsNotificationTask;
using ResourceConstants::GROUP_COMMON_MACHINE_BETABLE;
using SlotsSoundList::FX_CLICK;

namespace {

constexpr double PENCE_PER_POUND = 100;
constexpr double WALLET_COUNT_SECONDS = 2;
constexpr int CLOCK_REFRESH_MS = 1000;

} // namespace

HudSPCompactBetable::HudSPCompactBetable() : Hud(Place::MACHINE) {
    on(SPIN_START, [this] { enableButtons(false); });
    on(RUN_REELS, &HudSPCompactBetable::takeBet);
    on(SPIN_END, [this] {
        showWallet(true);
        if (!hasFreeSpins())
            enableButtons(true);
    });
    on(UPDATE_HUD, [this] { showWallet(false); });
    // Coming back to the app counts as a return from the deposit only if the account button was
    // clicked before. The handler just sets a flag; the work happens in extendedUpdate.
    Runtime::current().activated.connect(lifetime(), [] {
        if (BetableMng::DEPOSIT_AMOUNT_CLICKED)
            StartParameters::getInstance().isActivateForBetableDeposit = true;
    });
}

TokenList HudSPCompactBetable::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] {
        // This layout has one fixed name, without the size that the other HUDs append.
        buildBar("SPBetable");
        addSprite("area_label$balance");
    });
    steps.add().then([this] { buildButtons(); });
    steps.add().then([this] { buildPictures(); });
    steps.add().after(CComponentName::PROFILE_MNG).then([this] { buildWallet(); });
    return steps;
}

void HudSPCompactBetable::extendedUpdate(int) {
    refreshAfterDeposit();
    refreshClock();
}

void HudSPCompactBetable::buildButtons() {
    const CTextMng& texts = CTextMng::getInstance();
    mLogOutButton = addButton(
        "btn_back", [this] { logOut(); }, FX_CLICK, "text_grobold_white$btn_back",
        texts.getText(TextIDs::TID_VESPRY_HUD_LOG_OUT_BUTTON));
    mAccountButton = addButton(
        "btn_account", [this] { openAccount(); }, FX_CLICK, "text_grobold_white$btn_account",
        texts.getText(TextIDs::TID_VESPRY_HUD_ACCOUNT_BUTTON), "", GROUP_COMMON_MACHINE_BETABLE);
}

void HudSPCompactBetable::buildPictures() {
    addImage("icon_currency", "", GROUP_COMMON_MACHINE_BETABLE);
    addImage("betable_logo", "", GROUP_COMMON_MACHINE_BETABLE);
    addImage("area_timer", "btn_back");
    // The zeros stand only until the first update sets the time.
    mClock = addTextField("text_timer", "00:00:00");
}

void HudSPCompactBetable::buildWallet() {
    addTextField("text_grobold_white$txt_balance",
                 CTextMng::getInstance().getText(TextIDs::TID_VESPRY_HUD_BALANCE_TITLE));
    addTextField("text_currency_symbol", "£");
    mWallet = addCounter("text_currency_value", player().getBetWallet());
    registerCounter(mWallet, UIConstants::HUD_COINS_BALANCE);
}

void HudSPCompactBetable::enableButtons(bool enabled) {
    mLogOutButton->setEnabled(enabled);
    mAccountButton->setEnabled(enabled);
}

void HudSPCompactBetable::logOut() {
    send(LOGOUT_BETABLE);
    // Cleared before the lobby is requested, so the lobby doesn't find the player still marked as
    // logged in.
    BetableMng::AUTH_SUCCESS = false;
    returnToLobby();
}

void HudSPCompactBetable::openAccount() {
    BetableMng::DEPOSIT_AMOUNT_CLICKED = true;
    send(GOTO_BETABLE_DEPOSIT);
}

void HudSPCompactBetable::takeBet() {
    // A free spin costs nothing, so the display stays as it is.
    if (hasFreeSpins())
        return;
    // The bet is held in pence and the wallet in pounds: a bet of 250 takes 2.50 off, and 10.00
    // becomes 7.50. Only the display changes here, not the player's wallet.
    const double pounds = PersistenceFacade::getInstance().getMachinePersistance()->getBet() / PENCE_PER_POUND;
    mWallet->set(mWallet->get() - pounds, false, 0, true);
}

void HudSPCompactBetable::showWallet(bool count) {
    mWallet->set(player().getBetWallet(), count, WALLET_COUNT_SECONDS, true);
}

// Works over several updates. The first one sends the request and drops the click flag, so it is
// sent once per deposit click; later ones wait until the wallet text is there.
void HudSPCompactBetable::refreshAfterDeposit() {
    bool& backFromDeposit = StartParameters::getInstance().isActivateForBetableDeposit;
    if (!backFromDeposit)
        return;
    std::optional<std::string>& wallet = BetableWallet::getInstance().text;
    if (BetableMng::DEPOSIT_AMOUNT_CLICKED) {
        // The old text must go before the request is sent. Otherwise it would pass for the answer
        // below, and the wait would end with the old amount.
        wallet.reset();
        send(GET_BETABLE_WALLET);
        BetableMng::DEPOSIT_AMOUNT_CLICKED = false;
    }
    if (wallet) {
        // The text only signals that an answer has come; the number shown is read from the player.
        showWallet(true);
        backFromDeposit = false;
    }
}

void HudSPCompactBetable::refreshClock() {
    const Clock& clock = Runtime::current().clock();
    // An empty last time lets the first update through. After a refresh at 5000, an update at 5999
    // is skipped and one at 6000 sets the text. This interval uses nowMs, while the time shown
    // comes from wallMs.
    if (mLastClockRefreshMs && clock.nowMs() - *mLastClockRefreshMs < CLOCK_REFRESH_MS)
        return;
    mLastClockRefreshMs = clock.nowMs();
    const CalendarDate now = CalendarDate::fromWallMs(clock.wallMs());
    mClock->setText(CTextMng::intFormat(now.hour, 2) + ":" + CTextMng::intFormat(now.minute, 2) + ":" +
                    CTextMng::intFormat(now.second, 2));
}

} // namespace vespry
