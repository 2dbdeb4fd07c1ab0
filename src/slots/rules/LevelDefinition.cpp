/*
 * Reads a level's figures and works out progress through it. A level stores only where it starts;
 * its end is looked up as the start of the level numbered one higher, so the level manager has to
 * be filled before progress is asked for.
 */
#include "slots/rules/LevelDefinition.h"

#include "core/config/StartParameters.h"
#include "core/net/platform/Platform.h"
#include "slots/rules/LevelDefinitionMng.h"

#include <limits>

namespace vespry {

std::shared_ptr<const LevelDefinition> LevelDefinition::getNextLevelDef() const {
    // Relies on numbering without gaps: if 5 is followed by 7, level 5 counts as the last.
    return rules<LevelDefinitionMng>().getDefByNumericLevel(mNumericLevel + 1);
}

double LevelDefinition::getMaxXP() const {
    const auto next = getNextLevelDef();
    return next ? next->getMinXP() : std::numeric_limits<double>::max();
}

double LevelDefinition::getProgressPercentage(double xp) const {
    // Written as a negation so that NaN also gives 0.
    if (!(xp > mMinXP))
        return 0;
    const double maxXP = getMaxXP();
    // From 100 to 300, an experience of 150 gives 0.25. The first test also keeps the division
    // from zero, since a level of no width already answers 1.
    return xp >= maxXP ? 1 : (xp - mMinXP) / (maxXP - mMinXP);
}

void LevelDefinition::doFromXml(const DefinitionElement& element) {
    addToDictionary(KEY_NAME, element.node().attribute("levelTag"));
    element.read("level", mNumericLevel);
    element.read("minWinnings", mMinXP);
    element.read("rewardLevelCoins", mRewardCoins);
    element.read("rewardLevelPowerUp", mRewardPowerUps);
    element.read("rewardLevelBet", mRewardMaxBetSku);
    element.read("giftRewardPowerUp", mGiftRewardPowerup);
    element.read("giftRewardCoins", mGiftRewardCoins);
    element.read("giftRewardSuiteCash", mGiftRewardSuiteCash);
    element.read("giftRewardExp", mGiftRewardExp);
    element.read("defaultBet", mDefaultBetSku);
    element.read("maxBet", mMaxBetSku);
    element.read("jackpot_multiplier", mJackpotMultiplier);
    // The rules write "0" for no new bet, while callers expect an empty sku.
    if (mRewardMaxBetSku == "0")
        mRewardMaxBetSku.clear();

    // One platform has bonus amounts of its own, under names like "collectFriendAmountZerl".
    const std::string suffix = flashVars().get("platform").toText() == Platform::ZERL ? "Zerl" : "";
    element.read("collectBonusMaxAmount" + suffix, mCollectBonusMaxAmount);
    element.read("collectFriendAmount" + suffix, mCollectFriendAmount);
}

} // namespace vespry
