/*
 * Takes both words straight from the node's attributes; the verb becomes the action.
 */
#include "slots/rules/OpenGraphDefinition.h"

namespace vespry {

void OpenGraphDefinition::doFromXml(const DefinitionElement& element) {
    mAction = element.node().attribute("verb");
    mObject = element.node().attribute("object");
}

} // namespace vespry
