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

#include <cstdint>
#include <fmt/core.h>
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
    if (!params.empty())
        data->params() = params;
    player.send(TRACK, data);
}

Pooled<CTrackingNotificationData> coinsEarned(const char* product, int coins) {
    auto data = SlotsNotificationDataFactory::getTrackingNotificationObject();
    data->group = GROUP_ECONOMY;
    data->event = EVENT_EARN_PC;
    data->label = LABEL_CONFIRMED;
    data->product = product;
    data->paidCurrencyDelta = static_cast<std::uint32_t>(coins);
    return data;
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

void PlayerTracking::leveledUp(ProfilePlayer& player) {
    const ValueMap params = {{"value", player.getXPLevel()}};
    const auto level = SlotsNotificationDataFactory::getTrackingNotificationObject();
    level->group = GROUP_LEVEL;
    level->event = EVENT_LEVEL_UP;
    level->label = std::to_string(player.getXPLevel());
    level->params() = params;
    player.send(TRACK, level);

    sendToAnalytics(player, FLURRY_EVENT_LEVEL_UP, params);

    const auto reward = coinsEarned("reward", player.getXPLevelDef()->getRewardCoins());
    reward->productDetail = "level_up";
    player.send(TRACK, reward);
}

void PlayerTracking::purchased(ProfilePlayer& player, const CTransaction& transaction) {
    const auto report = [&](const char* event, const std::string& product) {
        sendToAnalytics(player, event, {{"product", product}, {"dollars", "$" + numberToText(transaction.dollars)}});
    };
    const std::string& sku = transaction.productSku;
    if (const auto coins = findDef<CoinDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_COINS, fmt::format("{} Coins (+{} Free)", numberFormat(coins->getCoins()),
                                                        numberFormat(coins->getFreeCoins())));
    } else if (const auto pack = findDef<PowerupPackDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_POWERUPS, fmt::format("{} Boosts", pack->getAmount()));
    } else if (const auto sale = findDef<MachineSalesDefinition>(sku)) {
        const auto machine = sale->getMachineDef();
        const std::string name = machine ? machine->getNameToDisplay() : sale->getMachineSku();
        report(FLURRY_EVENT_PURCHASE_MACHINE, fmt::format("{} + {} Coins", name, numberFormat(sale->getCoinsGiven())));
    } else if (const auto cards = findDef<ScratchCardSaleDefinition>(sku)) {
        report(FLURRY_EVENT_PURCHASE_SCRATCHCARDS, fmt::format("{} Scratchcards", cards->getAmount()));
    }
}

} // namespace vespry
