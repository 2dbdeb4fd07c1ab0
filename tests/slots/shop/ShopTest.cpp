/*
 * Checks which tab the shop popup opens on, what is announced as it opens and closes, and which
 * prices it asks the store for. The first test carries one game from the lobby to a machine,
 * clearing the recorded tasks before each opening so that the counts start afresh; the tab
 * expected at the second opening depends on the one turned to before.
 */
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

// Both the label and the event have to match, so other tracked events leave the count alone.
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
    EXPECT_TRUE(game.isShown("PopupShopScratchcards"));
    EXPECT_FALSE(game.isShown("coin_packages"));
    game.saveScreenshot("shop_scratchcards_en");
    game.goBack();
    EXPECT_FALSE(game.shop().isOpen());
    EXPECT_EQ(game.tasks().count(SHOW_CANVAS), 1);
    // The coins were shown in between, but by turning to their tab, which doesn't count as an
    // opening.
    EXPECT_EQ(openingsTracked(game), 0);

    game.tasks().clear();
    game.openShop();
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::SCRATCHCARDS) << "the lobby keeps the tab last shown";
    game.goBack();

    game.enterMachine("000");
    game.tasks().clear();
    game.openShop();
    // The scratch cards' tab that the lobby kept doesn't carry over to the machine.
    EXPECT_EQ(game.shop().getActiveTab(), ShopTab::COINS);
    EXPECT_TRUE(game.isShown("coin_packages"));
    EXPECT_EQ(openingsTracked(game), 1);
    game.tap("coins_0/btn_common_l");
    game.wait(0.1);
    game.store().confirm();
    game.wait(2);
    // 54,321 and the 60,000 of coins_0 make 114,321.
    EXPECT_EQ(game.text("shop_coins"), "114,321");
    game.turnToTab(ShopTab::POWERUPS);
    EXPECT_TRUE(game.isShown("inventory"));
    game.goBack();
    EXPECT_FALSE(game.shop().isOpen());
    EXPECT_EQ(game.text("hudCoinsBalance"), "114,321");
}

TEST(Shop, EachOpeningAsksForThePricesOfEveryTab) {
    ShopGame game;
    game.enterLobby();
    // The lists are compared whole, so the order counts too: coins, then power-ups, then scratch
    // cards.
    const std::vector<std::string> asked = {"coins_0",         "coins_1",         "coins_2",         "coins_3",
                                            "coins_4",         "powerup_pack_00", "powerup_pack_01", "powerup_pack_02",
                                            "powerup_pack_04", "scratchCard_1",   "scratchCard_2",   "scratchCard_3",
                                            "scratchCard_4"};
    // The store's list grows from opening to opening, so only the part from the given size on is
    // taken; that size has to be read before the opening.
    const auto askedSince = [&](std::size_t from) {
        const auto& all = game.store().askedPrices();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    };
    // The second round shows that the prices are asked for again, not kept from the first.
    for (int opening = 0; opening < 2; ++opening) {
        const std::size_t before = game.store().askedPrices().size();
        game.openShop();
        EXPECT_EQ(askedSince(before), asked) << "no package from $100 on; the free pack included";
        game.goBack();
    }
}

} // namespace
} // namespace vespry
