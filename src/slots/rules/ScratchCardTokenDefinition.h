#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A symbol of a scratch card, with what three of it win.
class ScratchCardTokenDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::SCRATCH_CARD_TOKEN_DEF_MNG;
    static constexpr char RULES_FILE[] = "scratchCardTokenDefinitions";

    double getRewardCoinsBase() const { return mRewardCoinsBase; }
    int getRewardPowerupsAmount() const { return mRewardPowerupsAmount; }
    int getRewardScratchcardAmount() const { return mRewardScratchcardAmount; }
    const std::string& getAssetGroup() const { return mAssetGroup; }
    /// Copies that a card shows at least when this is not the winner.
    int getMinPerCard() const { return mMinPerCard; }
    bool isInflated() const { return mInflate; }

    /// The coins won: for an inflating token, the base counts collect bonuses of the player's level.
    double getRewardCoinsInflated() const;
    /// What an inflating token's base is multiplied by now: it changes with the player's level.
    static double inflation();

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mRewardCoinsBase = 0;
    int mRewardPowerupsAmount = 0;
    int mRewardScratchcardAmount = 0;
    std::string mAssetGroup;
    int mMinPerCard = 0;
    bool mInflate = true;
};

} // namespace vespry
