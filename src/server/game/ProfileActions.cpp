#include "server/game/Actions.h"
#include "server/social/Friends.h"
#include "server/social/Pictures.h"
#include "server/store/Purchases.h"

#include <algorithm>
#include <utility>

namespace vespry::server::Actions {
namespace {

/// The client takes a profile answer as it is, so this is the moment for all that it has not booked by itself. That
/// includes a level-up whose report got lost, since it pays no reward for experience that it reads.
void payEverythingOwed(Turn& turn) {
    Player& player = turn.player;
    turn.reachLevel(turn.rules.levelByXp(player.xp));
    while (Purchases::deliverLatest(turn))
        continue;
    turn.payOwedCoins();
    turn.addPowerups(std::exchange(player.owedPowerups, {}));
    player.paidCards += std::exchange(player.owedCards, 0);
}

/// None, which the client reads as ready, for a timer that never ran.
Value timeSince(const std::optional<Millis>& moment, Millis now) {
    return moment ? Value(now - *moment) : Value();
}

} // namespace

ValueMap profile(Turn& turn, const Arguments&) {
    payEverythingOwed(turn);
    const Player& player = turn.player;
    const auto user = turn.socialUser();
    const auto& unlocked = player.earlyUnlockedMachines;
    ValueMap powerups;
    for (const auto& [sku, count] : player.powerups)
        powerups.set(sku, count);
    // The client keeps what the answer leaves out, and lends itself the tutorial's power-up: naming it, also when none
    // is left, takes back one that the booked script fired but the player never did.
    const std::string& lent = turn.rules.settings.tutorialPowerup;
    if (!lent.empty() && !powerups.contains(lent))
        powerups.set(lent, 0);

    ValueMap answer{{"uid", std::to_string(turn.account)},
                    {"name", turn.name()},
                    {"firstName", firstNameOf(turn.name())},
                    {"picture", user ? Pictures::portraitUrl(turn.baseUrl, user->id) : ""},
                    {"coins", player.coins},
                    {"xp", player.xp},
                    {"suiteCash", player.suiteCash},
                    {"tutorialCompleted", player.tutorialCompleted},
                    {"tutorialPowerup", turn.rules.settings.tutorialPowerup},
                    {"flags", ValueMap{{"music", player.music},
                                       {"fx", player.fx},
                                       {"quality", player.quality},
                                       {"scratchCardTutorialShowed", player.scratchCardTutorialShown},
                                       {"hasPlayedRMG", false}}},
                    {"powUps", std::move(powerups)},
                    {"earlyUnlockedMachines", ValueList(unlocked.begin(), unlocked.end())},
                    {"playerSince", player.createdAt},
                    {"totalSpins", player.totalSpins},
                    {"maxWinning", player.maxWinning},
                    {"maxCoins", std::max(player.maxCoins, player.coins)},
                    {"powUpsUsed", player.powerupsUsed},
                    {"timeSinceLastCollectBonus", timeSince(player.bonusCollectedAt, turn.now)},
                    {"timeSinceLastPowerupCollect", timeSince(player.freePackTakenAt, turn.now)},
                    {"showFreeScratchcard", isFreeCardDue(turn)},
                    {"premiumScratchcardRemaining", player.paidCards},
                    {"freeScratchcardIndex", player.freeCardIndex},
                    {"premiumScratchcardIndex", player.paidCardIndex},
                    {"promotion", ""},
                    {"promotionTimeleft", 0}};
    if (!turn.world.customizer.empty())
        answer.set("customizer", turn.world.customizer);
    return answer;
}

ValueMap setFlag(Turn& turn, const Arguments& args) {
    static const OrderedMap<bool Player::*> FLAGS{
        {"music", &Player::music}, {"fx", &Player::fx}, {"quality", &Player::quality}};
    turn.player.*args.entry("sku", FLAGS) = args.flag("value");
    return {};
}

ValueMap completeTutorial(Turn& turn, const Arguments&) {
    turn.bookTutorial();
    turn.player.tutorialCompleted = true;
    return {};
}

ValueMap levelUp(Turn& turn, const Arguments& args) {
    turn.bookTutorial();
    const auto level = std::ranges::find(turn.rules.levels, args.text("newLevelSku"), &Level::sku);
    refuseUnless(level != turn.rules.levels.end(), ErrorCode::INVALID_PARAMETERS, "there is no such level");
    refuseUnless(turn.player.xp >= level->minXp, ErrorCode::NOT_ENOUGH_EXPERIENCE, "the level has not been reached");
    turn.reachLevel(*level);
    return {};
}

ValueMap addFeed(Turn& turn, const Arguments& args) {
    args.entry("feedSku", turn.rules.feeds);
    return {{"feedId", std::to_string(++turn.player.feedsPosted)}};
}

} // namespace vespry::server::Actions
