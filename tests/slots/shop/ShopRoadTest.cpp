#include "purchases/StoreGame.h"

#include "core/display/widgets/CButtonExtended.h"
#include "slots/flow/PopupTabs.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

constexpr std::int64_t START_COINS = 5000;
constexpr std::int64_t SMALLEST_PACKAGE = 60'000;

void tapAndWait(StoreGame& game, const std::string& path) {
    game.tap(path);
    game.wait(1.2);
}

int landings(StoreGame& game) {
    return game.tasks().count(EFFECT_GOING_UP_FEEDBACK);
}

/// The whole road of a purchase, from a touch in the shop through the purchase service, the store and the server.
TEST(ShopRoad, BuysFromTheLobbyAndFromAMachineAndTakesTheFreePack) {
    StoreGame game({.coins = START_COINS});
    tapAndWait(game, "btn_shop_compact");
    const int powerups = game.player().getPowerupsTotal();
    game.tap("powerup_pack_00/btn_common_free");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 1);
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + 1);
    EXPECT_FALSE(game.get<CButtonExtended>("powerup_pack_00/btn_common_free")->enabled());
    EXPECT_EQ(game.text("powerup_pack_00/btn_common_free").substr(0, 6), "23:59:");
    game.wait(2);
    EXPECT_EQ(landings(game), 1) << "the free power-up flew into its slot";

    tapAndWait(game, "tab_" + std::to_string(ShopTab::COINS));
    game.tap("coins_0/btn_common_l");
    game.answerStore("btn_accept");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 2);
    EXPECT_EQ(game.player().getCoins(), START_COINS + SMALLEST_PACKAGE);
    EXPECT_EQ(game.serverCoins(), START_COINS + SMALLEST_PACKAGE);
    EXPECT_EQ(game.tasks().last(EFFECT_PARTICLE_SYSTEM)["particleAsset"], Value("icon_coins"));
    game.wait(2);
    EXPECT_EQ(game.text("shop_coins"), "65,000");
    tapAndWait(game, "btn_back");

    game.enterMachine("000");
    tapAndWait(game, "btn_shop");
    tapAndWait(game, "tab_" + std::to_string(ShopTab::POWERUPS));
    game.tap("powerup_pack_01/btn_common_m");
    game.answerStore("btn_accept");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 3);
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + 1 + 4);
    game.wait(3);
    EXPECT_GT(landings(game), 1);
    EXPECT_FALSE(game.get<CButtonExtended>("powerup_pack_00/btn_common_free")->enabled())
        << "the machine's shop counts down the same free pack";
}

} // namespace
} // namespace vespry
