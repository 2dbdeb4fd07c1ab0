/*
 * Fills a scratch card from its rules element, turning token and power-up skus into shared
 * definitions at once but keeping the reward sequence as text.
 */
#include "slots/rules/ScratchCardDefinition.h"

#include <utility>

namespace vespry {

namespace {

// Skus that findDef does not find are dropped silently, while repeated ones stay repeated.
template <class Def>
void appendKnown(std::vector<std::shared_ptr<const Def>>& defs, const std::vector<std::string>& skus) {
    for (const std::string& sku : skus) {
        if (auto def = findDef<Def>(sku))
            defs.push_back(std::move(def));
    }
}

} // namespace

void ScratchCardDefinition::doFromXml(const DefinitionElement& element) {
    appendKnown(mValidTokens, element.items("token"));
    appendKnown(mRewardPowerups, element.items("rewardPowerups"));
    for (std::string& sku : element.items("rewardSequence"))
        mRewardSequence.push_back(std::move(sku));
}

} // namespace vespry
