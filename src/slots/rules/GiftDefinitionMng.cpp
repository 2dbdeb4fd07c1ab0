/*
 * Credits a gift to a player: the gift sets the kind of reward and a multiplier, while the
 * player's current level sets the coins or experience to be multiplied.
 */
#include "slots/rules/GiftDefinitionMng.h"

#include "base/Numbers.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/PowerupPackItemDefinition.h"

#include <string>

namespace vespry {

bool GiftDefinitionMng::giveGiftTo(std::string_view sku, ProfilePlayer& player, std::string_view subSku) const {
    const Ptr gift = getDefBySku(sku);
    const auto level = player.getXPLevelDef();
    // The level is needed even for a power-up gift.
    if (!gift || !level)
        return false;

    const double amount = gift->getAmount();
    const std::string& reward = gift->getRewardType();
    if (reward == GiftDefinition::REWARD_TYPE_COINS) {
        // An amount of 3 at a level giving 500 coins credits 1500.
        player.addCoins(amount * level->getGiftRewardCoins());
    } else if (reward == GiftDefinition::REWARD_TYPE_EXP) {
        player.addXP(amount * level->getGiftRewardExp());
    } else if (reward == GiftDefinition::REWARD_TYPE_POWERUP) {
        const auto item = findDef<PowerupPackItemDefinition>(subSku);
        // Checked before anything is credited.
        if (!item)
            return false;
        // An amount of 2 doubles each count in the pack: 3 become 6.
        for (const auto& [powerup, count] : item->getPowerups())
            player.addPowerups(powerup, toInt(amount * count));
    } else {
        // Item gifts end here too.
        return false;
    }
    return true;
}

} // namespace vespry
