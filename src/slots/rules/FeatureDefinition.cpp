/*
 * Reads a feature's switch and its parameters, pairs separated by semicolons.
 */
#include "slots/rules/FeatureDefinition.h"

namespace vespry {

void FeatureDefinition::doFromXml(const DefinitionElement& element) {
    element.readFlag("enabled", "1", mEnabled);
    element.readPairs("params", ";", mParams);
}

} // namespace vespry
