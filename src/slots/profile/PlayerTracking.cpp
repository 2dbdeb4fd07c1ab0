/*
 * Turns moments in the player's profile into tracking notifications, which leave through the
 * player as TRACK. Two kinds of data object are used: an analytics event with optional parameters,
 * and a grouped record with event and label, of which coinsEarned prepares the economy kind for
 * its caller to complete and send. A level-up sends both kinds. Nothing is stored here, so every
 * call reads the player, the transaction and the rules as they stand at that moment, and the
 * profile must be up to date before it.
 */
#include "slots/profile/PlayerTracking.h"

#include "base/Numbers.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/PKStringUtils.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/CoinDefinition.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineSalesDefinition.h"
#include "slots/rules/PowerupPackDefinition.h"
#include "slots/rules/ScratchCardSaleDefinition.h"

#include <cmath>
#include <cstdint>
#include <fmt/core.h>
#include <optional>
#include <string>

namespace vespry {

using namespace GameMetricsConstants;
using namespace PKMetricsConstants;
using CNotificationTask::TRACK;
using PKStringUtils::numberFormat;

namespace {

void sendToAnalytics(ProfilePlayer& player, const char* event, const ValueMap& params = {}) {
    const auto data = SlotsNotificationDataFactory::getTrackingFlurryNotificationObject();
    data->event = event;
    // Without parameters the object keeps the ones it had from the factory.
    if (!params.empty())
        data->params() = params;
    player.send(TRACK, data);
}

// Returned unsent, so that the caller can add its own detail first: the daily bonus adds the
// level, the level-up a product detail.
Pooled<CTrackingNotificationData> coinsEarned(const char* product, int coins) {
    auto data = SlotsNotificationDataFactory::getTrackingNotificationObject();
    data->group = GROUP_ECONOMY;
    data->event = EVENT_EARN_PC;
    data->label = LABEL_CONFIRMED;
    data->product = product;
    // Callers must pass zero or more: the cast to unsigned would turn -1 into 4294967295.
    data->paidCurrencyDelta = static_cast<std::uint32_t>(coins);
    return data;
}

/// What the player paid, in dollars. A purchase that the store reports by itself, after a start or a restore, carries
/// no price, so the one that the rules list for the product stands in; a listed price of nothing is none known.
std::optional<double> paidDollars(const CTransaction& transaction, double listed) {
    // Any finite price wins, even zero: 0 paid against 4.99 listed gives 0, while NaN paid gives
    // 4.99.
    if (std::isfinite(transaction.dollars))
        return transaction.dollars;
    if (std::isfinite(listed) && listed > 0)
        return listed;
    return std::nullopt;
}

} // namespace

void PlayerTracking::tutorialStarted(ProfilePlayer& player) {
    sendToAnalytics(player, FLURRY_EVENT_TUTORIAL_START);
}

void PlayerTracking::bonusCollected(ProfilePlayer& player) {
    const auto data = coinsEarned(PRODUCT_ECONOMY_EARN_PC_DAILY_BONUS, player.getCollectBonusMaxAmount());
    data->params().set("value", player.getXPLevel());
    player.send(TRACK, data);
}

// Call it once the player stands on the new level, because both the number and the reward are read
// from there.
void PlayerTracking::leveledUp(ProfilePlayer& player) {
    const ValueMap params = {{"value", player.getXPLevel()}};
    const auto level = SlotsNotificationDataFactory::getTrackingNotificationObject();
    level->group = GROUP_LEVEL;
    level->event = EVENT_LEVEL_UP;
    level->label = std::to_string(player.getXPLevel());
    level->params() = params;
    player.send(TRACK, level);

    sendToAnalytics(player, FLURRY_EVENT_LEVEL_UP, params);

    // Needs a level to be set, unlike getXPLevel, which falls back to 0 without one.
    const auto reward = coinsEarned("reward", player.getXPLevelDef()->getRewardCoins());
    reward->productDetail = "level_up";
    player.send(TRACK, reward);
}

void PlayerTracking::purchased(ProfilePlayer& player, const CTransaction& transaction) {
    const auto report = [&](const char* event, const std::string& product, double listedDollars) {
        ValueMap params{{"product", product}};
        // When neither price is known the event still goes out, just without the dollars
        // parameter.
        if (const auto dollars = paidDollars(transaction, listedDollars))
            params.set("dollars", "$" + numberToText(*dollars));
        sendToAnalytics(player, event, params);
    };
    const std::string& sku = transaction.productSku;
    // One kind of definition is searched after another and the first hit decides the event, so the
    // order matters for a sku that two kinds share. A sku found in none of the four sends nothing.
    if (const auto coins = findDef<CoinDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_COINS,
               fmt::format("{} Coins (+{} Free)", numberFormat(coins->getCoins()), numberFormat(coins->getFreeCoins())),
               coins->getDollars());
    } else if (const auto pack = findDef<PowerupPackDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_POWERUPS, fmt::format("{} Boosts", pack->getAmount()), pack->getPrice());
    } else if (const auto sale = findDef<MachineSalesDefinition>(sku)) {
        const auto machine = sale->getMachineDef();
        // A sale whose machine has no definition is still reported, under the machine's sku.
        const std::string name = machine ? machine->getNameToDisplay() : sale->getMachineSku();
        report(FLURRY_EVENT_PURCHASE_MACHINE, fmt::format("{} + {} Coins", name, numberFormat(sale->getCoinsGiven())),
               sale->getDollars());
    } else if (const auto cards = findDef<ScratchCardSaleDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_SCRATCHCARDS, fmt::format("{} Scratchcards", cards->getAmount()),
               cards->getDollars());
    }
}

} // namespace vespry
