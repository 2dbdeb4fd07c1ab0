/*
 * Fills a gift from its rules entry.
 */
#include "slots/rules/GiftDefinition.h"

namespace vespry {

void GiftDefinition::doFromXml(const DefinitionElement& element) {
    // Clears pairs left by an earlier reading.
    mParams.clear();
    element.read("type", mType);
    element.read("reward", mReward);
    element.read("name", mName);
    element.read("tidDescription", mTidDescription);
    element.read("stockOrder", mStockOrder);
    element.read("level_required", mLevelRequired);
    element.read("amount", mAmount);
    element.readPairs("params", ";", mParams);
    // Only "0" hides the gift; "1" or other text shows it. Without the attribute the flag keeps
    // its value, false at first.
    if (const auto visibility = element.node().findAttribute("visibility"))
        mVisibility = *visibility != "0";
}

} // namespace vespry
