/*
 * Copies the attributes of the settings element into the fields, whose starting values stand in
 * the header. The strings are the rules file's own names and some differ from the fields, as
 * friendCollectLimit does, so renaming a field must leave its string alone.
 */
#include "slots/rules/SettingsDef.h"

namespace vespry {

void SettingsDef::doFromXml(const DefinitionElement& element) {
    element.read("spinsToPowerup", mSpinsToPowerup);
    element.read("startMachineSku", mStartMachineSku);
    element.read("suiteCashToCoins", mSuiteCashToCoins);
    element.read("bigWinArea", mBigWinArea);
    element.read("inactivityInterval", mInactivityInterval);
    element.read("rewardXPFactor", mRewardXPFactor);
    element.read("friendCollectLimit", mFriendsCollectLimit);
    element.read("friendsBarNonNeighbourSlots", mFriendsBarNonNeighbourSlots);
    element.read("friendsBarNonNeighbourPerNonPlayingRatio", mFriendsBarPlayingRatio);
    element.read("coinsShowCollectPopup", mCoinsShowCollectPopup);
    element.read("targetSpinsPerMachine", mTargetSpinsPerMachine);
    element.read("likeBonus", mLikeBonus);
    // Both timers are taken over without conversion, in milliseconds: four hours is 14400000.
    element.read("collectBonusTimer", mCollectBonusTimer);
    element.read("scratchcardTimer", mScratchcardTimer);
    if (element.node().has("friendCollectTime"))
        mFriendCollectMinTime = toInt(element.node().number("friendCollectTime") * HOUR_SECONDS);
}

} // namespace vespry
