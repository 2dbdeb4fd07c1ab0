/*
 * Turns a store product id into the name and dollar price that a purchase dialog shows. The id is
 * cut down to a lower-case sku, which is looked up in the coin packages, power-up packs,
 * scratch-card sales and machine sales in turn, so the first set that knows it decides the
 * wording.
 */
#include "slots/shop/purchases/StoreCatalogue.h"

#include "base/Strings.h"
#include "core/definitions/DefinitionMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MachineSalesDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/ScratchCardSaleDefinitionMng.h"
#include "slots/shop/PopupShopTab.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace vespry {

namespace {

/// The store lower-cases the sku, the rules keep its case.
template <class Mng>
std::shared_ptr<const typename Mng::Definition> productOf(const std::string& sku) {
    // Walks the definitions in order and returns the first match. The given sku must be lower case
    // already, since only the definition's side is lowered here.
    for (const auto& def : rules<Mng>().getDefs()) {
        if (toLower(def->getSku()) == sku)
            return def;
    }
    return nullptr;
}

// A free amount of zero or less leaves the name as it is, so callers can pass theirs unchecked.
std::string withFree(std::string name, double free) {
    if (free <= 0)
        return name;
    return name + " +" + PKStringUtils::numberFormat(free) + " " +
           CTextMng::getInstance().getText(TextIDs::TID_GEN_FREE);
}

} // namespace

LocalStore::Listing StoreCatalogue::listingOf(const std::string& productId) {
    // Only the part after the last dot counts: "a.b.Pack_1" is looked up as "pack_1".
    const std::string sku = toLower(split(productId, ".").back());
    const CTextMng& texts = CTextMng::getInstance();
    if (const auto package = productOf<CoinDefinitionMng>(sku)) {
        const std::string coins =
            PKStringUtils::numberFormat(package->getCoins()) + " " + texts.getText(TextIDs::TID_GEN_COINS_TITLE);
        return {withFree(coins, package->getFreeCoins()), PopupShopTab::dollarPrice(package->getDollars())};
    }
    if (const auto pack = productOf<PowerupPackDefinitionMng>(sku)) {
        // The pack's amount includes the free ones, so they are taken off before being named
        // apart: 12 with 2 free reads as 10 and "+2".
        const std::string powerups = std::to_string(pack->getAmount() - pack->getFreeAmount()) + " " +
                                     texts.getText(TextIDs::TID_VESPRY_SHOP_POWER_UP_PACK);
        return {withFree(powerups, pack->getFreeAmount()), PopupShopTab::dollarPrice(pack->getPrice())};
    }
    if (const auto sale = productOf<ScratchCardSaleDefinitionMng>(sku)) {
        return {std::to_string(sale->getAmount()) + " " + SlotsStringUtils::getText(sale->getName()),
                PopupShopTab::dollarPrice(sale->getDollars())};
    }
    if (const auto sale = productOf<MachineSalesDefinitionMng>(sku)) {
        const auto machine = findDef<MachineDefinition>(sale->getMachineSku());
        // A sale whose machine has no definition is still listed, under the machine's sku.
        const std::string name = machine ? SlotsStringUtils::getText(machine->getName()) : sale->getMachineSku();
        return {withFree(name, sale->getCoinsGiven()), PopupShopTab::dollarPrice(sale->getDollars())};
    }
    return {productId, ""};
}

} // namespace vespry
