/*
 * Runs the controls of a machine whose bets are counted in pence, while the wallet and the
 * displayed total are in pounds. The conversion takes place in money and showTotalBet, so
 * everything between them can compare whole pence. At the start it opens the pay table and asks
 * for the player's account.
 */
#include "slots/controls/SlotsMachineUISinglePlayerCompactBetable.h"

#include "core/display/widgets/CNumberField.h"
#include "slots/controls/Seat.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinitionMng.h"
#include "texts/common.h"
#include "texts/controls.h"

#include <cmath>

namespace vespry {

namespace {

constexpr double PENCE_IN_A_POUND = 100;

} // namespace

SlotsMachineUISinglePlayerCompactBetable::SlotsMachineUISinglePlayerCompactBetable(const std::string& machineSku,
                                                                                   std::string name)
    : ISlotsMachineUI(machineSku, "SPBetable", std::move(name)) {}

void SlotsMachineUISinglePlayerCompactBetable::extendedBegin() {
    // The shared start comes first, so that the pay table opens over controls that have begun.
    ISlotsMachineUI::extendedBegin();
    openPayTable();
    send(SlotsNotificationTask::GET_BETABLE_ACCOUNT);
}

void SlotsMachineUISinglePlayerCompactBetable::buildButtons() {
    using ResourceConstants::GROUP_COMMON_MACHINE_BETABLE;
    using SlotsSoundList::FX_CLICK_MACHINE;
    addCommonButtons(GROUP_COMMON_MACHINE_BETABLE);
    addControl(
        "btn_arrow$coins_left", [this] { onRemoveCoins(); }, "", GROUP_COMMON_MACHINE_BETABLE);
    addControl(
        "btn_arrow$coins_right", [this] { onAddCoins(); }, "", GROUP_COMMON_MACHINE_BETABLE);
    addControl(
        "btn_arrow$lines_left", [this] { onRemoveLines(); }, FX_CLICK_MACHINE, GROUP_COMMON_MACHINE_BETABLE);
    addControl(
        "btn_arrow$lines_right", [this] { onAddLines(); }, FX_CLICK_MACHINE, GROUP_COMMON_MACHINE_BETABLE);
}

void SlotsMachineUISinglePlayerCompactBetable::buildTexts() {
    addSprite("area_label$bet", "", ResourceConstants::GROUP_HUD);
    addCaption("text_coins", TextIDs::TID_VESPRY_BETABLE_BET_PER_LINE);
    addCaption("text_lines", TextIDs::TID_GEN_LINES_TITLE);
    addCaption("text_grobold_white$txt_bet", TextIDs::TID_GEN_BET_TITLE);
    addTextField("text_currency_symbol_bet", "£");
}

void SlotsMachineUISinglePlayerCompactBetable::setBetDefinitions() {
    // This list does not depend on the player's level, unlike that of the coin machines.
    Seat::state().betDefs = rules<BetDefinitionMng>().getBetsBetable();
}

double SlotsMachineUISinglePlayerCompactBetable::money() const {
    // Rounding is needed because a product of doubles can fall just short: 0.29 × 100 gives
    // 28.999999999999996, which would lose a penny if it were cut to a whole number.
    return std::round(Seat::player().getBetWallet() * PENCE_IN_A_POUND);
}

bool SlotsMachineUISinglePlayerCompactBetable::testBet() {
    return Seat::state().testBetBetable(Seat::player());
}

void SlotsMachineUISinglePlayerCompactBetable::showTotalBet() {
    // A bet of 50 pence is shown as 0.5 pounds, beside the separate currency sign.
    mBetNF->set(Seat::state().getBet() / PENCE_IN_A_POUND, false, 0, true);
}

void SlotsMachineUISinglePlayerCompactBetable::onSpinRefused() {
    // Has its own message, since coins would not help a player who is short of pounds.
    send(SlotsNotificationTask::PURCHASE_USER_NOT_ENOUGH_COINS_BETABLE, {});
}

} // namespace vespry
