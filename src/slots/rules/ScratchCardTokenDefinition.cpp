/*
 * Reads a scratch-card symbol and works out its coin reward, which for an inflating token is
 * scaled by the current player's largest collect bonus.
 */
#include "slots/rules/ScratchCardTokenDefinition.h"

#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"

namespace vespry {

double ScratchCardTokenDefinition::getRewardCoinsInflated() const {
    return mInflate ? mRewardCoinsBase * inflation() : mRewardCoinsBase;
}

double ScratchCardTokenDefinition::inflation() {
    // Without a player the base stays as it is. With a bonus of 500, a base of 2 pays 1000 coins.
    const auto player = PersistenceFacade::getInstance().getProfilePlayer();
    return player ? player->getCollectBonusMaxAmount() : 1;
}

void ScratchCardTokenDefinition::doFromXml(const DefinitionElement& element) {
    element.read("rewardCoinsBase", mRewardCoinsBase);
    element.read("rewardPowerupsAmount", mRewardPowerupsAmount);
    element.read("rewardScratchcardAmount", mRewardScratchcardAmount);
    element.read("assetGroup", mAssetGroup);
    element.read("minPerCard", mMinPerCard);
    element.readFlag("inflateQuestionMark", "y", mInflate);
}

} // namespace vespry
