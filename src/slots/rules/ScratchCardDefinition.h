/*
 * Holds what one kind of scratch card may show and win. Tokens and power-ups are kept as shared
 * pointers to constant definitions, resolved while the card is read, so their managers must have
 * loaded first.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/ScratchCardTokenDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// A kind of scratch card. Its winners are not drawn: they follow the reward sequence.
class ScratchCardDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::SCRATCH_CARD_DEF_MNG;
    static constexpr char RULES_FILE[] = "scratchCardDefinitions";

    static constexpr char CARD_SKU_FREE[] = "scratchCard_Free";
    static constexpr char CARD_SKU_PAID[] = "scratchCard_Paid";

    const std::vector<std::shared_ptr<const ScratchCardTokenDefinition>>& getValidTokens() const {
        return mValidTokens;
    }
    const std::vector<std::shared_ptr<const PowerupDefinition>>& getValidRewardPowerups() const {
        return mRewardPowerups;
    }
    /// Token skus.
    const std::vector<std::string>& getRewardSequence() const { return mRewardSequence; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    // Holds the definitions that were found, so it can be shorter than the list in the rules, or
    // empty.
    std::vector<std::shared_ptr<const ScratchCardTokenDefinition>> mValidTokens;
    std::vector<std::shared_ptr<const PowerupDefinition>> mRewardPowerups;
    // Skus are stored unchecked, so whoever follows the sequence has to look each one up.
    std::vector<std::string> mRewardSequence;
};

} // namespace vespry
