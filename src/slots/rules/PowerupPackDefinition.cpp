/*
 * Reads a shop pack and draws the sku of one of its variants at random.
 */
#include "slots/rules/PowerupPackDefinition.h"

#include "platform/Runtime.h"

namespace vespry {

std::string PowerupPackDefinition::getRandomPackItem() const {
    const std::string prefix = getSku() + "_";
    // With no sequence there is no index to draw, so the bare prefix is returned.
    if (mSequence.empty())
        return prefix;
    // For sku 7 and sequence 1, 1, 2 the result is 7_1 for two of the three indexes and 7_2 for
    // the other.
    return prefix + mSequence[Runtime::current().random().below(static_cast<int>(mSequence.size()))];
}

void PowerupPackDefinition::doFromXml(const DefinitionElement& element) {
    element.read("name", mName);
    element.read("bg", mBackground);
    element.read("img", mImage);
    element.read("amount", mAmount);
    element.read("freeAmount", mFreeAmount);
    element.read("dollars", mPrice);
    element.read("cooldownMinutes", mCooldownMinutes);
    mSequence = element.items("sequence");
}

} // namespace vespry
