/*
 * Reads one pay table row; a row without a service belongs to the game's own table.
 */
#include "slots/rules/PrizeDefinition.h"

namespace vespry {

void PrizeDefinition::doFromXml(const DefinitionElement& element) {
    element.read("symbol", mSymbol);
    element.read("ocurrences", mOcurrences);
    element.read("prize", mPrize);
    element.read("type", mType);
    element.read("service", mService);
}

} // namespace vespry
