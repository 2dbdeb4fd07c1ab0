/*
 * Plays a machine by touch and checks that hurried touches, popups, leaving the machine and a new
 * login neither start extra spins nor leave the controls in the wrong state. One helper supplies
 * the burst of touches, another keeps a spin running by holding its answer back. The tests then
 * compare the spins counted at the server with the notifications recorded in the game and with the
 * state of the lever and buttons. An outcome is forced before the touch that starts its spin, and
 * delays are set after the spins that should end normally.
 */
#include "ControlsGame.h"

#include "core/component/CComponentName.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/popup/CPopupMng.h"
#include "server/accounts/Player.h"
#include "slots/controls/SpinReminders.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/popups/rewards/PopupFreeSpins.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/SettingsMng.h"
#include "slots/shop/scratchcards/PopupShopTabScratchcards.h"
#include "support/TestNetwork.h"
#include "support/game/LoadedRules.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;

/// Every control, as a player in a hurry touches them, and the tutorial's unlock of all, which re-arms the reels.
void hammer(ControlsGame& game) {
    game.tapReels();
    game.pullLever();
    for (const char* control : {"btn_max_bet", "btn_list$coins", "btn_list$lines", "line_5", "btn_powerup"})
        game.tap(control);
    game.send(ACTION_UNLOCK_UI, {{"elements", ValueList{"all"}}});
    // These touches come after the unlock on purpose: if it re-armed the reels during a running
    // spin, they would start a second one.
    game.tapReels();
    game.tapReels();
}

/// Holds every answer of the game server back for so long that a spin lasts as long as a test needs.
void delayAnswers(ControlsGame& game) {
    game.network().intercept([&game](const HttpRequest& request) {
        // The request is forwarded before its answer is held, so the server can count a spin that
        // the client still sees as running.
        return TestNetwork::Verdict{game.network().forward(request), request.url.ends_with("/game") ? 8000.0 : 0.0};
    });
}

TEST(SpinGuard, HammeringASpinChargesOnceAndLeavesTheControlsAlive) {
    ControlsGame game;
    game.tapReels();
    // Falls into the running spin and must add nothing. The same burst after the end adds one spin
    // with its first touch, which makes 1 + 1 = 2.
    hammer(game);
    game.waitForSpinEnd();
    hammer(game);
    EXPECT_EQ(game.spinsAtServer(), 2) << "the first touch after the end spins again, and only that one";
    EXPECT_EQ(game.tasks().count(SPIN_START), 2);
    game.waitForSpinEnd();
    EXPECT_TRUE(game.leverEnabled());
    EXPECT_TRUE(game.buttonsEnabled());
}

TEST(SpinGuard, HammeringAFreeSpinRunPlaysEachFreeSpinOnce) {
    ControlsGame game;
    game.controls().forceSpin({.scatters = 3});
    game.tapReels();
    game.waitForSpinEnd();
    game.waitFor("btn_large", 10);
    game.closePopup();
    const int freeSpins = game.visit().freeSpins;
    ASSERT_GT(freeSpins, 0);

    // Leaving the loop takes both no free spins left and the lever on again, because the touch
    // after the loop needs a finished run.
    while (game.visit().freeSpins > 0 || !game.leverEnabled()) {
        // With 10 free spins, a plain run starts 1 + 10 = 11 spins, and the limit of 13 leaves
        // little room for more.
        ASSERT_LE(game.tasks().count(SPIN_START), freeSpins + 3) << "the run does not end";
        hammer(game);
        game.wait(0.5);
        if (CPopupMng::getPopupCnt() > 0)
            game.closePopup();
    }
    // Free spins won again during the run count as well.
    EXPECT_EQ(game.spinsAtServer(), game.tasks().count(SPIN_START));
    EXPECT_GE(game.spinsAtServer(), 1 + freeSpins);
    EXPECT_TRUE(game.buttonsEnabled());
    const int spins = game.spinsAtServer();
    // With the run over, this touch must start exactly one ordinary spin.
    game.tapReels();
    EXPECT_EQ(game.tasks().count(SPIN_START), spins + 1);
}

// The machine's free spins wait for their news to have been shown, so nothing in the shop may drop it from the queue.
TEST(SpinGuard, FreeSpinsWonAsTheReminderOpensTheShopStartOnceItClosesAfterACardPlayedThere) {
    GameOptions options = ControlsGame::defaults();
    options.editPlayer = [](server::Player& player) {
        // This is the card played later in the shop.
        player.paidCards = 1;
        player.powerups.clear();
    };
    ControlsGame game("000", options);
    // The meter fills, and then the reminder waits for that many more paid spins, to come at the end of a loss.
    const int spins = rules<SettingsMng>().get()->getSpinsToPowerup() + SpinReminders::POWERUP_REMINDER_SPINS;
    for (int spin = 1; spin <= spins; ++spin) {
        // If filling took 10 spins and the reminder 5 more, spins 1 to 14 would be forced losses
        // and spin 15 would bring the three scatters.
        game.controls().forceSpin({.scatters = spin == spins ? 3 : 0});
        game.tapReels();
        game.waitForSpinEnd();
        // Stops before the popups are closed, as the shop and the free spins' news must both still
        // be pending.
        if (spin == spins)
            break;
        game.wait(0.5);
        ASSERT_FALSE(game.isShown(SlotsComponentName::POPUP_SHOP)) << "at spin " << spin;
        // The timed bonus's reminder.
        while (CPopupMng::getPopupCnt() > 0)
            game.closePopup();
        game.send(SET_MACHINE_READY);
    }
    game.waitFor(SlotsComponentName::POPUP_SHOP, 5);
    const auto& popups = game.component<CPopupMng>(CComponentName::POPUP_MNG);
    ASSERT_TRUE(game.waitUntil([&] { return popups.isPopupEnqueued<PopupFreeSpins>(); }, 5))
        << "the free spins' news waits behind the shop";
    const int freeSpins = game.visit().freeSpins;
    ASSERT_GT(freeSpins, 0);

    game.tap("tab_" + std::to_string(ShopTab::SCRATCHCARDS));
    game.wait(1);
    const auto page = game.get<PopupShopTabScratchcards>(SlotsComponentName::POPUP_SHOP_SCRATCHCARDS);
    game.tap(*page->getMainButton());
    game.tap(*page->getMainButton());
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) == 1; }));
    game.wait(1);
    game.tap("PopupShop/btn_back");
    game.waitFor("btn_large", 10);
    game.closePopup();
    // The count was read with the shop still open, so any drop below it shows that the run has
    // begun.
    EXPECT_TRUE(game.waitUntil([&] { return game.visit().freeSpins < freeSpins; }, 10)) << "the free spins start";
}

TEST(SpinGuard, ClosingTheJackpotPopupDuringTheNextSpinLeavesTheControlsOff) {
    ControlsGame game;
    game.controls().forceSpin({.jackpot = true});
    game.tapReels();
    game.waitForTask(SPIN_END_JACKPOT);
    game.step();
    EXPECT_TRUE(game.leverEnabled()) << "the popup waits a moment, and the player may spin meanwhile";

    // Set after the jackpot spin has been answered, so that the next spin alone is still running
    // when the popup opens and closes.
    delayAnswers(game);
    game.tapReels();
    game.waitFor("PopupJackpot", 5);
    game.wait(1);
    game.saveScreenshot("controls_jackpot_popup");
    hammer(game);
    game.closePopup();
    EXPECT_FALSE(game.leverEnabled()) << "the second spin is still running";
    EXPECT_FALSE(game.buttonsEnabled());
    hammer(game);
    // The jackpot spin and the one after it make two; neither burst, with the popup open or just
    // closed, may add a third.
    EXPECT_EQ(game.spinsAtServer(), 2);
    game.network().intercept({});
    game.waitForSpinEnd();
    EXPECT_TRUE(game.leverEnabled());
    EXPECT_TRUE(game.buttonsEnabled());
}

TEST(SpinGuard, LeavingBeforeTheJackpotPopupOpensTakesItAlong) {
    ControlsGame game;
    game.controls().forceSpin({.jackpot = true});
    game.tapReels();
    game.waitForSpinEnd();
    game.tap("hud_bar/btn_back");
    game.waitForState(SlotsFlow::STATE_MENU);
    // The popup opens a moment after the spin ends, so its absence on arrival in the menu would
    // prove little. The wait gives a leftover one time to show.
    game.wait(3);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0);
    EXPECT_FALSE(game.isShown("PopupJackpot"));
}

TEST(SpinGuard, OnlyAnUnansweredSpinIsAskedForAgainAfterANewLogin) {
    ControlsGame game;
    game.tapReels();
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SPIN_CREATED) > 0; }));
    game.send(SERVER_LOG_IN_RESPONSE, {});
    EXPECT_EQ(game.tasks().count(SPIN_RETRY), 0) << "the server has played it already";

    game.enterMachine("000");
    game.wait(1);
    delayAnswers(game);
    game.tapReels();
    game.wait(0.5);
    ASSERT_EQ(game.tasks().count(SPIN_CREATED), 1);
    game.send(SERVER_LOG_IN_RESPONSE, {});
    // A second login response while the same spin is unanswered must not ask for it again, hence a
    // single retry.
    game.send(SERVER_LOG_IN_RESPONSE, {});
    ASSERT_EQ(game.tasks().count(SPIN_RETRY), 1);
    const Value request = game.tasks().last(SPIN_START);
    const Value retry = game.tasks().last(SPIN_RETRY);
    // The retry must repeat the stake and machine of the spin that the player started, whatever
    // else the two notifications carry.
    for (const char* key : {"lines", "bet", "betAmount", "mechanic", "machine", "isMaxbet"})
        EXPECT_EQ(retry[key], request[key]) << key;
}

} // namespace
} // namespace vespry
