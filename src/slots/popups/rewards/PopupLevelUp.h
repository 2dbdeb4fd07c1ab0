#pragma once

#include "slots/popups/rewards/RewardPopup.h"

#include <vector>

namespace vespry {

class LevelDefinition;

/// Shows the level that the player has when it is built, with the rewards that the profile has credited for it.
class PopupLevelUp final : public RewardPopup {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupLevelUp";
    static constexpr char RESOURCE_REWARD_ASSET[] = "PopupLevelUpReward";
    static constexpr char RESOURCE_REWARD_MAX_BET_ASSET[] = "PopupLevelUpRewardMaxBet";

    PopupLevelUp();

    void build();

private:
    static std::vector<DisplayObjectPtr> createRewards(const LevelDefinition& level);
    static DisplayObjectPtr createMaxBetTile(int bet);
    static DisplayObjectPtr createAmountTile(const char* icon, int amount, int captionId);
    void addRow(const std::vector<DisplayObjectPtr>& tiles, Point centre);
};

} // namespace vespry
