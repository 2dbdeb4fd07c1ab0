#include "ShopGame.h"

#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "core/tracking/PKMetricsConstants.h"
#include "engine/display/Sprite.h"
#include "slots/flow/PopupTabs.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/shop/PopupShop.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

int openingsTracked(ShopGame& game) {
    int count = 0;
    for (const Value& event : game.tasks().payloads(TRACK)) {
        if (event["label"] == Value(PKMetricsConstants::LABEL_STARTED) &&
            event["event"] == Value(PKMetricsConstants::EVENT_PURCHASE_PC))
            ++count;
    }
    return count;
}

TEST(Shop, OpensOnItsTabsFromTheLobbyAndFromAMachine) {
    ShopGame game({.coins = 54'321});
    game.enterLobby();
    game.tasks().clear();
    game.openShop();
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::POWERUPS);
    EXPECT_TRUE(game.isShown("powerup_packs"));
    EXPECT_EQ(game.text("shop_coins"), "54,321");
    EXPECT_EQ(game.tasks().count(HIDE_CANVAS), 1);
    EXPECT_EQ(openingsTracked(game), 0) << "only an opening on the coins";

    game.turnToTab(ShopTab::COINS);
    EXPECT_TRUE(game.isShown("coin_packages"));
    EXPECT_FALSE(game.isShown("powerup_packs"));
    game.turnToTab(ShopTab::SCRATCHCARDS);
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::SCRATCHCARDS);
    EXPECT_FALSE(game.isShown("coin_packages"));
    game.goBack();
    EXPECT_FALSE(game.shop().isOpen());
    EXPECT_EQ(game.tasks().count(SHOW_CANVAS), 1);
    EXPECT_EQ(openingsTracked(game), 0);

    game.tasks().clear();
    game.openShop();
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::SCRATCHCARDS) << "the lobby keeps the tab last shown";
    game.goBack();

    game.enterMachine("000");
    game.tasks().clear();
    game.openShop();
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::COINS);
    EXPECT_TRUE(game.isShown("coin_packages"));
    EXPECT_EQ(openingsTracked(game), 1);
    game.turnToTab(ShopTab::POWERUPS);
    EXPECT_TRUE(game.isShown("inventory"));
    game.goBack();
    EXPECT_FALSE(game.shop().isOpen());
}

TEST(Shop, EachOpeningAsksForThePricesOfEveryTab) {
    ShopGame game;
    game.enterLobby();
    game.tasks().clear();
    game.openShop();
    const std::vector<std::string> packs = {"powerup_pack_00", "powerup_pack_01", "powerup_pack_02", "powerup_pack_04"};
    EXPECT_EQ(game.store().askedPrices(), packs) << "the free pack's included, cheapest first";
    const auto requests = game.tasks().payloads(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST);
    ASSERT_GE(requests.size(), 2U);
    EXPECT_EQ(requests[0]["productSkuList"].list().size(), 5U) << "the coins, without the package from $100 on";
}

} // namespace
} // namespace vespry
