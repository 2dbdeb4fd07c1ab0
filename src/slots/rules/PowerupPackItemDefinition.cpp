/*
 * Reads a variant's contents, where each attribute except the sku names a power-up and gives its
 * count.
 */
#include "slots/rules/PowerupPackItemDefinition.h"

namespace vespry {

void PowerupPackItemDefinition::doFromXml(const DefinitionElement& element) {
    // Counts from an earlier read must not linger.
    mPowerups.clear();
    for (const auto& [name, count] : element.node().attributes) {
        if (name != "sku")
            element.read(name, mPowerups[name]);
    }
}

} // namespace vespry
