/*
 * Reads one kind of power-up, with its effect parameters split at commas and kept by key for
 * getParamValue.
 */
#include "slots/rules/PowerupDefinition.h"

namespace vespry {

void PowerupDefinition::doFromXml(const DefinitionElement& element) {
    element.readFlag("isPowerDown", "true", mIsPowerDown);
    element.read("cooldown", mCooldown);
    element.read("effect", mEffect);
    element.readPairs("params", ",", mParams);
    element.read("icon", mIcon);
    element.read("name", mName);
    element.read("description", mDescription);
}

} // namespace vespry
