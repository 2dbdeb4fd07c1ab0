#pragma once

#include "base/Numbers.h"
#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <memory>
#include <string>

namespace vespry {

/// One player level: where it starts, what reaching it gives, the bets it allows and the size of its bonuses.
class LevelDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::LEVEL_DEF_MNG;
    static constexpr char RULES_FILE[] = "levelDefinitions";

    int getNumericLevel() const { return mNumericLevel; }
    double getMinXP() const { return mMinXP; }
    int getCollectBonusMaxAmount() const { return mCollectBonusMaxAmount; }
    int getCollectFriendAmount() const { return mCollectFriendAmount; }
    int getRewardCoins() const { return mRewardCoins; }
    int getRewardPowerUps() const { return mRewardPowerUps; }
    /// Empty when the level opens no new bet.
    const std::string& getRewardMaxBetSku() const { return mRewardMaxBetSku; }
    int getGiftRewardPowerup() const { return mGiftRewardPowerup; }
    int getGiftRewardCoins() const { return mGiftRewardCoins; }
    int getGiftRewardSuiteCash() const { return mGiftRewardSuiteCash; }
    /// NaN when the level names none.
    double getGiftRewardExp() const { return mGiftRewardExp; }
    const std::string& getDefaultBetSku() const { return mDefaultBetSku; }
    const std::string& getMaxBetSku() const { return mMaxBetSku; }

    /// Null for the last level.
    std::shared_ptr<const LevelDefinition> getNextLevelDef() const;
    /// Where the next level starts; the largest number for the last level.
    double getMaxXP() const;
    /// From 0 to 1.
    double getProgressPercentage(double xp) const;

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    int mNumericLevel = 1;
    double mMinXP = 0;
    int mCollectBonusMaxAmount = 240;
    int mCollectFriendAmount = 0;
    int mRewardCoins = 0;
    int mRewardPowerUps = 0;
    std::string mRewardMaxBetSku;
    int mGiftRewardPowerup = 0;
    int mGiftRewardCoins = 0;
    int mGiftRewardSuiteCash = 0;
    double mGiftRewardExp = NOT_A_NUMBER;
    std::string mDefaultBetSku;
    std::string mMaxBetSku;
    double mJackpotMultiplier = 0;
};

} // namespace vespry
