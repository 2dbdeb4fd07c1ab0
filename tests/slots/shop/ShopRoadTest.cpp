/*
 * Plays whole purchases by touch: each test builds a StoreGame, taps widgets by their paths,
 * answers the store's dialog and waits for the purchase lock to lift before it compares the
 * player's holdings with the server's. The recorded tasks are not cleared here, so successes and
 * landings add up through a test, and a step moved or dropped changes the numbers expected after
 * it.
 */
#include "purchases/StoreGame.h"

#include "core/display/widgets/CButtonExtended.h"
#include "core/purchases/CPurchaseService.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/rules/SettingsDef.h"
#include "support/game/MachineSeat.h"
#include "texts/common.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

constexpr std::int64_t START_COINS = 5000;
// What coins_0 is expected to give. It is written out rather than read from the definitions, so a
// change to that package has to be repeated here.
constexpr std::int64_t SMALLEST_PACKAGE = 60'000;

// For taps that open or turn a page, whose widgets the next step needs. Taps that buy are followed
// by waiting for the store or the lock instead.
void tapAndWait(StoreGame& game, const std::string& path) {
    game.tap(path);
    game.wait(1.2);
}

int landings(StoreGame& game) {
    return game.tasks().count(EFFECT_GOING_UP_FEEDBACK);
}

/// What the last server confirmation says it answers.
Value confirmedInGame(StoreGame& game) {
    // Looks at the latest confirmation, so it has to be called before another purchase is
    // confirmed.
    return game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM)[CPurchaseService::CONFIRMS_INGAME];
}

/// The whole road of a purchase, from a touch in the shop through the purchase service, the store and the server.
TEST(ShopRoad, BuysFromTheLobbyAndFromAMachineAndTakesTheFreePack) {
    StoreGame game({.coins = START_COINS});
    tapAndWait(game, "btn_shop_compact");
    // A baseline for the later totals: one more with the free pack, and four more with
    // powerup_pack_01.
    const int powerups = game.player().getPowerupsTotal();
    game.tap("powerup_pack_00/btn_common_free");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 1);
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + 1);
    EXPECT_FALSE(game.get<CButtonExtended>("powerup_pack_00/btn_common_free")->enabled());
    // The seconds are left out because the countdown is already running: 23:59:58 and 23:59:03
    // both pass, 23:58:59 does not.
    EXPECT_EQ(game.text("powerup_pack_00/btn_common_free").substr(0, 6), "23:59:");
    EXPECT_EQ(confirmedInGame(game), Value(true));
    game.wait(2);
    EXPECT_EQ(landings(game), 1) << "the free power-up flew into its slot";

    tapAndWait(game, "tab_" + std::to_string(ShopTab::COINS));
    game.tap("coins_0/btn_common_l");
    game.acceptAtTheStore("coins_0", "text_value", "text_costs");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 2);
    EXPECT_EQ(confirmedInGame(game), Value(false));
    // 5,000 and 60,000 make 65,000 on both sides at once; the label is read after a further wait.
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
    game.acceptAtTheStore("powerup_pack_01", "text_number_powerups", "text_costs");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 3);
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + 1 + 4);
    game.wait(3);
    EXPECT_GT(landings(game), 1);
    EXPECT_FALSE(game.get<CButtonExtended>("powerup_pack_00/btn_common_free")->enabled())
        << "the machine's shop counts down the same free pack";

    tapAndWait(game, "tab_" + std::to_string(ShopTab::SCRATCHCARDS));
    const int cards = game.controls().player().paidCards;
    game.tap("scratchcard_pack_1/btn_common_m");
    game.acceptAtTheStore("scratchcard_pack_1", "text_number_scrachcards", "text_costs");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 4);
    // The pack's size isn't fixed here: the server's count has to grow, and the page has to show
    // its new total.
    const int bought = game.controls().player().paidCards - cards;
    EXPECT_GT(bought, 0);
    EXPECT_EQ(game.text("txt_scrachcard_value"), std::to_string(cards + bought)) << "the page shows the new cards";

    tapAndWait(game, "tab_" + std::to_string(ShopTab::COINS));
    const std::int64_t coins = game.serverCoins();
    game.tap("coins_0/btn_common_l");
    game.acceptAtTheStore("coins_0", "text_value", "text_costs");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 5);
    EXPECT_EQ(game.serverCoins(), coins + SMALLEST_PACKAGE);
    EXPECT_EQ(game.player().getCoins(), game.serverCoins());
}

/// The player leaves the store's dialog for long and comes back: "Still there?" waits above the purchase's lock, and
/// once it is answered the purchase goes on.
TEST(ShopRoad, AStoreLeftForLongAsksStillThereAndThePurchaseGoesOnOnceThatIsAnswered) {
    StoreGame game({.coins = START_COINS});
    tapAndWait(game, "btn_shop_compact");
    tapAndWait(game, "tab_" + std::to_string(ShopTab::COINS));
    game.tap("coins_0/btn_common_l");
    game.waitFor(SimulatedDialogs::NAME);
    // The dialog has to be up before this wait, so that the whole inactivity interval passes while
    // the purchase is pending. The interval comes from the settings, so the test follows a change
    // to it.
    game.wait(PersistenceFacade::getInstance().getSettings()->getInactivityInterval());
    game.acceptAtTheStore("coins_0", "text_value", "text_costs");
    game.wait(1);
    ASSERT_TRUE(game.showsText(CTextMng::getInstance().getText(TextIDs::TID_GEN_IDLE_POPUP_TITLE)));
    EXPECT_TRUE(game.isLocked());
    EXPECT_TRUE(game.canTap("btn_close"));
    game.tap("btn_close");
    game.waitForUnlock();
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
    EXPECT_EQ(game.successes(), 1);
    EXPECT_EQ(game.player().getCoins(), START_COINS + SMALLEST_PACKAGE);
    EXPECT_EQ(game.serverCoins(), START_COINS + SMALLEST_PACKAGE);
}

/// Out of coins on a machine, the warning leads to the shop's coins, and a package bought there pays for the spin.
TEST(ShopRoad, AnEmptyPurseOnAMachineLeadsToTheCoinsWhoseBuyPaysTheNextSpin) {
    StoreGame game({.coins = 0});
    game.enterMachine("000");
    game.wait(1);
    const auto pullLever = [&] {
        MachineSeat(game).pullLever();
        game.wait(0.5);
    };
    pullLever();
    // With no coins the lever starts no spin. The count is still 0 here, so the 1 after the second
    // pull belongs to the spin that the package paid for.
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);
    tapAndWait(game, "btn_large");
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], Value(ShopTab::COINS));

    game.tap("coins_0/btn_common_l");
    game.acceptAtTheStore("coins_0", "text_value", "text_costs");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 1);
    EXPECT_EQ(game.serverCoins(), SMALLEST_PACKAGE);
    EXPECT_EQ(game.player().getCoins(), SMALLEST_PACKAGE);
    tapAndWait(game, "btn_back");

    pullLever();
    EXPECT_EQ(game.tasks().count(SPIN_START), 1);
    game.waitForTask(SPIN_END);
    game.wait(1);
    // The spin's outcome isn't fixed here, so the two sides are compared with each other rather
    // than with a number.
    EXPECT_EQ(game.player().getCoins(), game.serverCoins());
}

} // namespace
} // namespace vespry
