/*
 * Reads a bet's coins per line from its rules entry.
 */
#include "slots/rules/BetDefinition.h"

namespace vespry {

void BetDefinition::doFromXml(const DefinitionElement& element) {
    element.read("value", mQuantity);
}

} // namespace vespry
