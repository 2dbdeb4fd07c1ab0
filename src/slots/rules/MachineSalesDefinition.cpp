/*
 * Reads a machine offer: the base class takes the general product fields first, then the machine's
 * own follow.
 */
#include "slots/rules/MachineSalesDefinition.h"

namespace vespry {

void MachineSalesDefinition::doFromXml(const DefinitionElement& element) {
    StoreProductDefinition::doFromXml(element);
    element.read("coins", mCoinsGiven);
    element.read("credits", mCredits);
    element.read("machine_sku", mMachineSku);
    element.read("BMW", mTargetPlatform);
}

} // namespace vespry
