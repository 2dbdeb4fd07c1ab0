/*
 * Describes a gift by what it rewards, how much, and how it is named and ordered.
 * GiftDefinitionMng reads the reward type and the amount to credit a player.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <optional>
#include <string>

namespace vespry {

/// A kind of gift that friends send each other.
class GiftDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::GIFT_DEF_MNG;
    static constexpr char RULES_FILE[] = "giftDefinitions";

    // The reward types that the rules may name. Crediting compares against these texts, so they
    // must match the rules letter for letter; an item gift is not credited by giveGiftTo.
    static constexpr char REWARD_TYPE_COINS[] = "coins";
    static constexpr char REWARD_TYPE_EXP[] = "exp";
    static constexpr char REWARD_TYPE_ITEM[] = "item";
    static constexpr char REWARD_TYPE_POWERUP[] = "power_up";

    // Crediting goes by the reward type, not by this.
    const std::string& getType() const { return mType; }
    const std::string& getRewardType() const { return mReward; }
    /// The name of a text id.
    const std::string& getName() const { return mName; }
    const std::string& getTidDescription() const { return mTidDescription; }
    bool getVisible() const { return mVisibility; }
    int getStockOrder() const { return mStockOrder; }
    /// The multiplier of the reward.
    int getAmount() const { return mAmount; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    std::string mType;
    std::string mReward;
    std::string mName;
    std::string mTidDescription;
    // Hidden until the rules give a visibility.
    bool mVisibility = false;
    int mStockOrder = 0;
    int mLevelRequired = 0;
    // A gift without an amount multiplies its reward by 0 and so credits nothing.
    int mAmount = 0;
    OrderedMap<std::optional<std::string>> mParams;
};

} // namespace vespry
