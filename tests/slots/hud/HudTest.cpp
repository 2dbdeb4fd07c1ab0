#include "slots/hud/Hud.h"
#include "core/config/Config.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CFillBar.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CTabbedPopup.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/hud/HudGame.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/profile/SpinOutcome.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "support/game/Balances.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// To the HUD alone, so that the machine and the server stay out of it.
void tellHud(HudGame& game, Task task, const ValueMap& values = {}) {
    // The HUD gets a plain pointer, and this handle keeps the pooled data alive until the call is
    // over.
    auto data = pooled<CNotificationData>();
    data->values = values;
    game.component<Hud>(SlotsComponentName::HUD).notify(task, &*data);
}

// Reads the back button and expects the second button to agree with it, so that one answer stands
// for both; if they differ, the test fails.
bool hudButtonsEnabled(HudGame& game, const std::string& second = "btn_shop") {
    const bool enabled = game.get<CButtonExtended>("hud_bar/btn_back")->enabled();
    EXPECT_EQ(game.get<CButtonExtended>("hud_bar/" + second)->enabled(), enabled);
    return enabled;
}

TEST(LobbyHud, ShowsThePlayersNumbersAtOnceAndHidesUnderFullScreenPopups) {
    HudGame game({.coins = 12345, .level = 7});
    game.enterLobby();
    EXPECT_EQ(game.shown("hudCoinsBalance"), "12,345");
    EXPECT_EQ(game.shown("text_level_number"), "7");
    EXPECT_EQ(game.shown("text_level_info"), "Player");
    EXPECT_TRUE(CUIMng::getInstance().isElementRegistered("hudPowerupsBalance"));

    const int powerups = game.player().getPowerupsTotal();
    game.player().addCoins(1000);
    game.player().addPowerups("powerup_03", 2);
    // The profile was changed behind the HUD's back, and this task makes it read the numbers
    // again: 12,345 + 1,000 gives 13,345.
    game.send(UPDATE_HUD);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "13,345");
    EXPECT_EQ(game.shown("hudPowerupsBalance"), std::to_string(powerups + 2));
    // The lobby's HUD sets its numbers without announcing them, whereas the machine's HUD sends
    // this task as it updates during a spin.
    EXPECT_EQ(game.tasks().count(UPDATED_HUD_VALUES), 0);
    EXPECT_FALSE(game.isShown("btn_game_center"));

    game.send(HIDE_CANVAS);
    EXPECT_FALSE(game.isShown("hud_bar"));
    game.send(SHOW_CANVAS);
    EXPECT_TRUE(game.isShown("hud_bar"));
}

TEST(LobbyHud, ItsButtonsOpenItsPopupsUnlessLocked) {
    HudGame game;
    game.enterLobby();
    // The player is a guest here, so the social button leads to the "connect" popup and not to
    // "social".
    for (const auto& [button, popup] : {std::pair{"btn_preferences", "preferences"},
                                        {"btn_profile", "profile"},
                                        {"btn_social", "connect"},
                                        {"btn_shop_compact", "shop"}}) {
        game.tap(std::string("hud_bar/") + button);
        EXPECT_TRUE(game.opens(popup)) << button;
    }
    EXPECT_EQ(game.popup("profile").getActiveTab(), ProfileTab::STATS);
    EXPECT_EQ(game.popup("social").getActiveTab(), SocialTab::INBOX);
    EXPECT_EQ(game.popup("shop").getActiveTab(), ShopTab::POWERUPS);

    game.tasks().clear();
    game.send(OPEN_SHOP, {{"tab", ShopTab::COINS}});
    game.wait(1);
    game.send(OPEN_SHOP, {{"tab", ShopTab::SCRATCHCARDS}});
    EXPECT_EQ(game.tasks().count(ENQUEUE_POPUP), 1) << "an open shop only changes its tab";
    game.send(OPEN_POWERUP_INFO);
    game.wait(1);
    EXPECT_EQ(game.text("item_powerup_04/text_title"), "Wins x5");
    EXPECT_FALSE(game.isShown("btn_common_free"));
    game.tap("btn_back");
    EXPECT_TRUE(game.opens("shop")) << "the list was stacked on it";
    // The shop keeps the tab it was last switched to: the button does not set it back to the
    // powerups it showed at first.
    game.tap("btn_shop_compact");
    EXPECT_EQ(game.popup("shop").getActiveTab(), ShopTab::SCRATCHCARDS);
    EXPECT_TRUE(game.opens("shop"));

    // Locking "all" still leaves the preferences within reach.
    game.send(ACTION_LOCK_UI, {{"elements", ValueList{"all"}}});
    EXPECT_TRUE(game.canTap("btn_preferences"));
    EXPECT_FALSE(game.canTap("btn_shop_compact"));
    // Only the named buttons come back, so the profile stays locked. The balance is named as well
    // but is a number and no button, and it must not become touchable.
    game.send(ACTION_UNLOCK_UI, {{"elements", ValueList{"btn_shop_compact", "hudCoinsBalance"}}});
    EXPECT_TRUE(game.canTap("btn_shop_compact"));
    EXPECT_FALSE(game.canTap("btn_profile"));
    EXPECT_FALSE(game.get("hudCoinsBalance")->touchable());
}

/// As the game is wired, with no stand-ins: each button of the lobby's HUD opens a popup of the game, and a guest's
/// social button the invitation to connect the social account.
TEST(LobbyHud, AsWiredEachButtonOpensAPopupOfTheGame) {
    GameDriver game(LobbyWalk::skippingGreetings({}));
    LobbyWalk::logIn(game);
    game.wait(1);
    for (const auto& [button, popup] : {std::pair{"btn_preferences", "PopupPreferences"},
                                        {"btn_profile", "PopupProfile"},
                                        {"btn_social", "SocialConnect"},
                                        {"btn_shop_compact", "PopupShop"}}) {
        game.tap(std::string("hud_bar/") + button);
        // Each popup has to be closed and given a second to leave before the next button can be
        // tapped.
        game.waitForPopup(popup)->onClose();
        game.wait(1);
    }
}

TEST(LobbyHud, OfflineTheSocialButtonNeedsNoConnection) {
    HudGame game({.offline = true});
    game.enterLobby();
    tellHud(game, ACTION_UNLOCK_UI, {{"elements", ValueList{"all"}}});
    // The button's signal is fired directly, so the result does not depend on whether a tap would
    // reach the button.
    game.get<CButtonExtended>("hud_bar/btn_social")->triggered.emit();
    // Offline the button queues the social popup itself, where a guest who is online gets the
    // invitation to connect.
    EXPECT_EQ(game.tasks().last(ENQUEUE_POPUP)["popup"].as<CPopup>()->getName(), "social");
}

TEST(PowerupInfo, WithoutAShopItHandsOutTheFreePack) {
    // With neither a shop nor a purchase service, the request to buy goes out as a task that no
    // service answers. The test reads it from the log and later reports the success itself.
    HudGame game({.prepare = [](GameDriver&) {
        Config::FLAG_SHOW_GAME_SHOP = false;
        Factories::getInstance().purchaseService = nullptr;
    }});
    game.enterLobby();
    // The free pack is due only when its countdown has run out, so the remaining time is skipped
    // before the list opens.
    game.skip(game.player().getCollectPowerupCompleteCountdownInSeconds());
    game.send(OPEN_POWERUP_INFO);
    game.wait(1);
    EXPECT_EQ(game.text("btn_common_free"), "FREE");
    game.tap("btn_common_free");
    const auto transaction = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST)["transaction"].as<CTransaction>();
    EXPECT_EQ(transaction->productID, "powerup_pack_00");
    EXPECT_EQ(transaction->productDetails, "1:Free");
    EXPECT_EQ(transaction->currency, CTransaction::CURRENCY_COINS);

    // From here the test plays the service: it draws one of the pack's items, notes it in the
    // transaction and reports the purchase as done.
    transaction->productSku = findDef<PowerupPackDefinition>(transaction->productID)->getRandomPackItem();
    const std::string sku = findDef<PowerupPackItemDefinition>(transaction->productSku)->getPowerups().begin()->first;
    // The amount is found under the powerup's own name twice: powerup_04 gives
    // "item_powerup_04/powerup_04".
    const std::string amount = "item_" + sku + "/" + sku;
    const int before = game.player().getPowerupAmount(sku);
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, {{"transaction", transaction}});
    game.wait(0.7);
    game.saveScreenshot("hud_free_pack");
    // This makes 1.7 s since the purchase, with the old amount still showing; 0.2 s later the new
    // one must be there.
    game.wait(1);
    EXPECT_EQ(game.text(amount), std::to_string(before)) << "until the icon has landed";
    game.wait(0.2);
    EXPECT_EQ(game.text(amount), std::to_string(before + 1));
    // The next wait of 24 hours began with the purchase 1.9 s ago, which leaves 23:59:58 in whole
    // seconds.
    EXPECT_EQ(game.text("btn_common_free"), "23:59:58");
    EXPECT_FALSE(game.get<CButtonExtended>("btn_common_free")->enabled());
}

TEST(MachineHud, CountsItsNumbersAndKeepsItsButtonsOffWhileTheMachinePlays) {
    HudGame game({.coins = 5000, .level = 7});
    game.enterMachine("002");
    MachinePersistence& visit = *PersistenceFacade::getInstance().getMachinePersistance();
    game.tasks().clear();
    tellHud(game, SPIN_START);
    EXPECT_FALSE(hudButtonsEnabled(game));
    // The stake is taken from the profile between the two tasks, so that RUN_REELS finds 4,000 and
    // has something to count down to.
    game.player().addCoins(-1000);
    tellHud(game, RUN_REELS);
    EXPECT_EQ(game.tasks().count(UPDATED_HUD_VALUES), 2);
    game.wait(0.2);
    // The amounts are compared as text, which orders them like numbers here because they all have
    // the form of one digit, a comma and three digits.
    EXPECT_THAT(game.shown("hudCoinsBalance"), testing::AllOf(testing::Gt("4,000"), testing::Lt("5,000")));
    game.wait(1);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "4,000");

    const auto spin = create<SpinOutcome>();
    // The end of a spin gives the buttons back only if nothing follows it. A remaining free spin
    // and a bonus are tried one at a time, so that each must keep the buttons off by itself.
    visit.freeSpins = 1;
    tellHud(game, SPIN_END, {{"spin", spin}});
    EXPECT_FALSE(hudButtonsEnabled(game)) << "free spins remain";
    visit.freeSpins = 0;
    spin->isBonus = true;
    tellHud(game, SPIN_END, {{"spin", spin}});
    EXPECT_FALSE(hudButtonsEnabled(game)) << "a bonus follows";
    tellHud(game, MINIGAME_START);
    game.wait(1.1);
    EXPECT_FALSE(game.isShown("hud_bar"));
    tellHud(game, MINIGAME_END);
    // The end of the minigame brings back the bar and its buttons without another SPIN_END.
    game.wait(1.1);
    EXPECT_TRUE(hudButtonsEnabled(game));
    tellHud(game, SPIN_START);
    spin->isBonus = false;
    tellHud(game, SPIN_END, {{"spin", spin}});
    EXPECT_TRUE(hudButtonsEnabled(game));

    const auto level = game.player().getXPLevelDef();
    // Three quarters of the way from the level's lowest XP to its highest should fill the bar to
    // 75, whatever the level's limits are.
    game.player().setXP(level->getMinXP() + 0.75 * (level->getMaxXP() - level->getMinXP()), false);
    tellHud(game, PROFILE_XP_CHANGE);
    game.wait(1.1);
    EXPECT_NEAR(game.get<CFillBar>("bar_experience")->get(), 75, 1);

    game.tap("hud_bar/btn_shop");
    EXPECT_EQ(game.popup("shop").getActiveTab(), ShopTab::COINS);
    EXPECT_TRUE(game.opens("shop"));
    game.tap("hud_bar/btn_back");
    game.waitForState(SlotsFlow::STATE_MENU);
    // Back in the lobby, the machine just left is the one selected.
    EXPECT_EQ(game.player().getLobbySelectedMachine()->getSku(), "002");
}

/// The machine HUDs, which lock alike: the ordinary one, and the real-money one with the service's facade.
struct MachineHudKind {
    // Becomes the suffix of the test's name.
    const char* name;
    bool realMoney;
    /// The button beside the back button.
    const char* second;
};

// Runs the same lock test for both kinds of HUD, so a rule changed in one of them has to hold in
// the other.
class MachineHudLocks : public testing::TestWithParam<MachineHudKind> {};

TEST_P(MachineHudLocks, AnUnlockGivesBackOnlyTheNamedButtonsAndNoEnabledState) {
    const MachineHudKind& kind = GetParam();
    HudGame game({.prepare = [&kind](GameDriver&) {
        if (!kind.realMoney)
            return;
        Factories& factories = Factories::getInstance();
        factories.betableMng = creates<BetableMng>;
        // The real-money HUD takes the place of the ordinary one, so both kinds can be tested on
        // the same machine "000".
        factories.screens.HUD_SP = factories.screens.HUD_SP_BETABLE;
    }});
    game.enterLobby();
    if (kind.realMoney)
        CResourceMng::getInstance().load(ResourceConstants::GROUP_COMMON_MACHINE_BETABLE);
    game.enterMachine("000");
    game.wait(1);
    const std::string second = std::string("hud_bar/") + kind.second;

    game.send(ACTION_LOCK_UI, {{"elements", ValueList{"all"}}});
    EXPECT_FALSE(game.canTap("hud_bar/btn_back"));
    EXPECT_FALSE(game.canTap(second));
    // Two of the three names belong to counters, which an unlock must pass over.
    game.send(ACTION_UNLOCK_UI, {{"elements", ValueList{kind.second, "text_coins", "hudCoinsBalance"}}});
    EXPECT_TRUE(game.canTap(second));
    EXPECT_FALSE(game.canTap("hud_bar/btn_back"));
    EXPECT_FALSE(game.get("hudCoinsBalance")->touchable()) << "a counter is no button";

    tellHud(game, SPIN_START);
    // Being touchable and being enabled are separate states: the unlock restores the first, while
    // the spin still holds back the second.
    game.send(ACTION_UNLOCK_UI, {{"elements", ValueList{"all"}}});
    EXPECT_FALSE(hudButtonsEnabled(game, kind.second)) << "touchable, but still off for the spin";
    game.tasks().clear();
    game.tap(second);
    // The sum covers both kinds: the ordinary button would queue the shop, the real-money one
    // would ask for a deposit.
    EXPECT_EQ(game.tasks().count(GOTO_BETABLE_DEPOSIT) + game.tasks().count(ENQUEUE_POPUP), 0);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, MachineHudLocks,
                         testing::Values(MachineHudKind{"Coins", false, "btn_shop"},
                                         MachineHudKind{"RealMoney", true, "btn_account"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealMoneyHud, ShowsWalletAndClockAndLeadsToTheService) {
    HudGame game({.prepare = [](GameDriver&) {
        Factories& factories = Factories::getInstance();
        factories.betableMng = creates<BetableMng>;
        factories.screens.HUD_SP = factories.screens.HUD_SP_BETABLE;
    }});
    setRealMoneyWallet("12.5");
    game.enterLobby();
    CResourceMng::getInstance().load(ResourceConstants::GROUP_COMMON_MACHINE_BETABLE);
    game.enterMachine("000");
    game.step(2);
    game.saveScreenshot("hud_real_money");
    const std::string time = game.shown("text_timer");
    EXPECT_THAT(time, testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));

    MachinePersistence& visit = *PersistenceFacade::getInstance().getMachinePersistance();
    // A bet of 10 on each of 10 lines makes 100 hundredths, so a spin takes 1.00 off the wallet:
    // 12.50 becomes 11.50.
    visit.betCoins = 10;
    visit.betLines = 10;
    tellHud(game, SPIN_START);
    tellHud(game, RUN_REELS);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "11.50");
    visit.freeSpins = 2;
    tellHud(game, RUN_REELS);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "11.50") << "a free spin costs nothing";
    tellHud(game, SPIN_END);
    EXPECT_FALSE(hudButtonsEnabled(game, "btn_account"));
    visit.freeSpins = 0;
    // The wallet's new amount replaces the one the HUD had worked out for itself, once the spin is
    // over and the count has run.
    setRealMoneyWallet("14");
    tellHud(game, SPIN_END);
    game.wait(2.1);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "14.00");
    EXPECT_NE(game.shown("text_timer"), time);

    game.tasks().clear();
    game.tap("btn_account");
    EXPECT_EQ(game.tasks().count(GOTO_BETABLE_DEPOSIT), 1);
    // Coming back to the foreground makes the game ask for the wallet once, so that a deposit made
    // in the meantime shows.
    game.minimize();
    game.restore();
    game.wait(1);
    EXPECT_EQ(game.tasks().count(GET_BETABLE_WALLET), 1);
    setRealMoneyWallet("34");
    game.wait(2.1);
    EXPECT_EQ(game.shown("hudCoinsBalance"), "34.00");

    // Set by hand, so that leaving the machine has a login to end; the back button must both send
    // the logout and clear the flag.
    BetableMng::AUTH_SUCCESS = true;
    game.tap("hud_bar/btn_back");
    EXPECT_EQ(game.tasks().count(LOGOUT_BETABLE), 1);
    EXPECT_FALSE(BetableMng::AUTH_SUCCESS);
    game.waitForState(SlotsFlow::STATE_MENU);
}

} // namespace
} // namespace vespry
