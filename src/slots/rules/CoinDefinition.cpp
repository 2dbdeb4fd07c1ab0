/*
 * Fills a coin package from its rules entry, the store fields through the base class and then the
 * coins, labels and prices.
 */
#include "slots/rules/CoinDefinition.h"

namespace vespry {

void CoinDefinition::doFromXml(const DefinitionElement& element) {
    StoreProductDefinition::doFromXml(element);
    element.read("coins", mCoins);
    element.read("free_coins", mFreeCoins);
    element.readFlag("value", "1", mValue);
    element.read("value_text", mValueText);
    element.read("discount_percent", mDiscountPercent);
    element.read("old_price", mOldPrice);
}

} // namespace vespry
