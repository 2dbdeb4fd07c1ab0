/*
 * Reads the price, card count and text name of one shop pack.
 */
#include "slots/rules/ScratchCardSaleDefinition.h"

namespace vespry {

void ScratchCardSaleDefinition::doFromXml(const DefinitionElement& element) {
    element.read("dollars", mDollars);
    element.read("amount", mAmount);
    element.read("name", mName);
}

} // namespace vespry
