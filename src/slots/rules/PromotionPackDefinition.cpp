/*
 * Reads a bundle afresh: each field is assigned, whether or not its attribute is present.
 */
#include "slots/rules/PromotionPackDefinition.h"

#include "base/Strings.h"

#include <vector>

namespace vespry {

void PromotionPackDefinition::doFromXml(const DefinitionElement& element) {
    const XmlNode& node = element.node();
    mDollars = node.number("dollars", NOT_A_NUMBER);
    mDollarsOld = node.number("old_price", NOT_A_NUMBER);
    mFBCredits = toInt(node.number("credits"));
    mTitle = node.attribute("popupTitle");
    mDesc = node.attribute("popupDescription");

    const std::vector<std::string> entries = split(node.attribute("items"), ",");
    // Counts the listed entries, so a sku that is listed twice counts twice here but has one key
    // in the map.
    mItemsLength = static_cast<int>(entries.size());
    mItems.clear();
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = split(entry, ":");
        // The text a:2,b gives a count of 2 for a and 0 for b.
        mItems.set(parts[0], parts.size() > 1 ? toInt(parseNumber(parts[1])) : 0);
    }
}

} // namespace vespry
