/*
 * Turns a finished purchase into coins, power-ups, scratch cards or an unlocked machine on the
 * player's profile. The transaction's type picks the route, and where it does not, the sku is
 * looked up among the kinds of product. A promotion pack runs the same routes once for every unit
 * it holds. What a product contains comes from the rules, except for a transaction without a sku,
 * which brings its own amount of coins.
 */
#include "slots/profile/Crediting.h"

#include "core/purchases/CTransaction.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/CoinDefinition.h"
#include "slots/rules/MachineSalesDefinition.h"
#include "slots/rules/PowerupPackDefinition.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "slots/rules/PromotionPackDefinition.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/ScratchCardSaleDefinition.h"

#include <memory>
#include <string_view>

namespace vespry {

namespace {

/// A product's sku is unique across all rules files.
template <class Def>
std::shared_ptr<const Def> findProduct(std::string_view sku) {
    // The lookup goes over every kind of definition, and the cast then gives null for a sku of
    // another kind. That lets callers try one kind after another.
    const auto defs = CRulesFacade::getInstance().getByDefinitionAll(sku);
    return defs.empty() ? nullptr : std::dynamic_pointer_cast<const Def>(defs.front());
}

void purchaseEarlyUnlockMachine(ProfilePlayer& player, std::string_view saleSku) {
    const auto sale = findDef<MachineSalesDefinition>(saleSku);
    if (!sale)
        return;
    player.addEarlyUnlockedMachine(sale->getMachineSku());
    player.addCoins(sale->getCoinsGiven());
    // Sent after the machine and the coins are booked, so that listeners find the profile up to
    // date.
    player.send(SlotsNotificationTask::PROFILE_MACHINE_EARLY_UNLOCKED, {{"machineSku", sale->getMachineSku()}});
}

void creditPowerups(ProfilePlayer& player, const PowerupPackItemDefinition& item) {
    for (const auto& [sku, amount] : item.getPowerups())
        player.addPowerups(sku, amount);
}

void purchaseItem(ProfilePlayer& player, std::string_view sku) {
    if (const auto pack = findProduct<PowerupPackDefinition>(sku)) {
        // The variant is drawn anew for each purchase, so a pack bought three times may credit
        // three different ones.
        if (const auto variant = findDef<PowerupPackItemDefinition>(pack->getRandomPackItem()))
            creditPowerups(player, *variant);
    } else if (const auto item = findProduct<PowerupPackItemDefinition>(sku)) {
        creditPowerups(player, *item);
    } else if (const auto coins = findProduct<CoinDefinition>(sku)) {
        player.addCoins(coins->getCoins() + coins->getFreeCoins());
    } else if (const auto cards = findProduct<ScratchCardSaleDefinition>(sku)) {
        const auto& paidCard = ScratchCardDefinition::CARD_SKU_PAID;
        // The setter takes a total, so the new cards are added to those waiting: 2 pending and 5
        // bought make 5 + 2 = 7.
        player.setScratchcardPending(paidCard, player.getScratchcardPending(paidCard) + cards->getAmount());
    }
}

void purchasePromotionPack(ProfilePlayer& player, std::string_view packSku) {
    const auto pack = findDef<PromotionPackDefinition>(packSku);
    if (!pack)
        return;
    for (const auto& [sku, count] : pack->getItems()) {
        // Decided by sku, because a pack's items carry no type. Both functions have the same
        // signature, and the chosen one runs count times; a count of 0 credits nothing.
        const auto purchase = findProduct<MachineSalesDefinition>(sku) ? purchaseEarlyUnlockMachine : purchaseItem;
        for (int i = 0; i < count; ++i)
            purchase(player, sku);
    }
}

} // namespace

void Crediting::creditPurchase(ProfilePlayer& player, const CTransaction& transaction) {
    // A purchase that the store reported by itself has no type, only the sku that the server credited.
    const bool isMachine = transaction.type == CTransaction::TYPE_MACHINE ||
                           (transaction.type.empty() && findDef<MachineSalesDefinition>(transaction.productSku));
    // The machine test comes first because a machine's sale is not among the kinds that
    // purchaseItem() knows and would credit nothing there.
    if (isMachine)
        purchaseEarlyUnlockMachine(player, transaction.productSku);
    else if (transaction.type == CTransaction::TYPE_PACK)
        purchasePromotionPack(player, transaction.productSku);
    else if (!transaction.productSku.empty())
        purchaseItem(player, transaction.productSku);
    else
        player.addCoins(transaction.coinsOffset);
}

} // namespace vespry
