/*
 * Plays whole sessions against the local server and compares what the client holds with what the
 * server has booked: over a restart, a welcome popup, a tutorial cut short and a reload in a
 * machine. The tests act on the client through taps and tasks, and on the server's side through
 * game.controls(). The last test runs offline, where that server does not exist.
 */
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/TempDirectory.h"
#include "support/game/Balances.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

TEST(LocalServerRoad, AGuestLogsInSpinsAndFindsTheSameAccountAfterARestart) {
    const TempDirectory storage;
    std::string account;
    double balance = 0;
    {
        // The inner scope ends this game before the second one opens the same directory. Only the
        // account's id and balance are carried over, to be compared below.
        GameDriver game({.dataDir = storage.path(), .coins = 12345, .level = 4});
        game.enterLobby();
        EXPECT_EQ(game.player().getCoins(), 12345);
        EXPECT_EQ(game.player().getXPLevel(), 4);
        EXPECT_TRUE(game.player().mTutorialComplete);
        account = game.player().getID();

        game.enterMachine("000");
        game.send(SPIN_RETRY, {{"lines", 3},
                               {"bet", "bet_0"},
                               {"mechanic", PersistenceFacade::getInstance().getGame()->getMechanicSku()},
                               {"machine", "000"}});
        ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_NEXT_SPIN) == 1; }));
        // Taken from the server's answer and not from the player object, so that the restart is
        // measured against what was booked.
        balance = game.tasks().last(SERVER_NEXT_SPIN)["data"]["coins"].toNumber();
        EXPECT_EQ(game.controls().player().totalSpins, 1);
        EXPECT_EQ(game.controls().player().coins, balance);
    }
    // No coins are given this time, so the balance found has to come from what the first game left
    // behind.
    GameDriver game({.dataDir = storage.path()});
    game.enterLobby();
    EXPECT_EQ(game.player().getID(), account);
    EXPECT_EQ(game.player().getCoins(), balance);
    // Without a request for a new id, the stored account must have been taken up again.
    EXPECT_TRUE(game.network().requestsTo("generateid").empty());
}

TEST(LocalServerRoad, TheWelcomeThatTheServerSendsWithTheProfileGreetsInTheLobby) {
    GameDriver game({.prepare = [](GameDriver& game) {
        Factories& factories = Factories::getInstance();
        // The customizer's factory is kept before withoutGreetings runs and put back after it, so
        // that this one popup can still open while the other greetings stay away.
        const auto customizer = factories.customizerPopup;
        LobbyWalk::withoutGreetings(game);
        factories.customizerPopup = customizer;
        game.controls().setCustomizer(
            R"(<customizer><content type="1" display_on="init" title="Fresh from the server"/></customizer>)");
    }});
    game.enterLobby();
    game.waitForPopup(SlotsComponentName::POPUP_CUSTOMIZER);
    EXPECT_EQ(game.text("PopupCustomizer/area_header"), "Fresh from the server");
}

TEST(LocalServerRoad, ATutorialLeftBeforeItsSpinsLeavesBothSidesWithTheSameBalance) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.canTap("btn_play"); }));
    game.tap("btn_play");
    game.waitForState(SlotsFlow::STATE_GAME, 60);
    game.wait(2);
    // Leaving two seconds after the machine opened keeps the tutorial's spins unplayed.
    game.tap("btn_back");
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    // The lobby's lesson: a swipe where the finger shows ends the tutorial.
    const Point finger = game.pointOn(*game.waitFor("finger"));
    game.drag(finger, finger + Point{-120, 0});
    game.wait(1);
    ASSERT_TRUE(game.player().mTutorialComplete);
    game.wait(2);

    // The server books the whole script at once, the spins that were never played included.
    const auto expectSameBalance = [&] {
        const server::Player account = game.controls().player();
        EXPECT_EQ(game.player().getCoins(), account.coins);
        EXPECT_EQ(game.player().getXP(), account.xp);
        for (const auto& [sku, count] : account.powerups)
            EXPECT_EQ(game.player().getPowerupAmount(sku), count) << sku;
        // The loop above visits only the kinds that the server has booked. The total also catches
        // a powerup that the client alone holds.
        EXPECT_EQ(game.player().getPowerupsTotal(),
                  std::accumulate(account.powerups.begin(), account.powerups.end(), 0,
                                  [](int sum, const auto& each) { return sum + each.second; }));
    };
    expectSameBalance();
    // The HUD may reach the new balance later than the player object does, so its number is waited
    // for and not read once.
    EXPECT_TRUE(game.waitUntil([&] { return shownNumber(game, "hudCoinsBalance") == game.player().getCoins(); }))
        << "the HUD shows " << game.text("hudCoinsBalance");
    // The level that the script reached is paid once, not again when the machine tells the experience.
    LobbyWalk::play(game, "000");
    game.wait(3);
    expectSameBalance();
    // Entered again, the lobby reads the player anew, and not the answer that the tutorial's end brought.
    game.controls().editPlayer([](server::Player& account) { account.coins += 500; });
    // The first call leaves the machine for the lobby, the second enters the lobby once more. The
    // 500 coins were added on the server alone, so the balances agree only if the client asks
    // again.
    game.goTo(SlotsFlow::STATE_MENU);
    game.goTo(SlotsFlow::STATE_MENU);
    game.wait(2);
    expectSameBalance();
}

TEST(LocalServerRoad, AfterAReloadInAMachineThePlayerHasWhatTheServerBooked) {
    GameDriver game({.coins = 5000});
    LobbyWalk::logIn(game);
    LobbyWalk::play(game, "000");
    game.wait(2);
    // What the lost session booked, or lost, behind the player's back.
    game.controls().editPlayer([](server::Player& account) {
        // The client is not told of this: 5000 and 1234 make the 6234 coins expected at the end,
        // which it can know only by reading the account again.
        account.coins += 1234;
        account.powerups["powerup_06"] = 2;
    });
    // The log-out brings up the popup whose large button logs in again and leads back to the
    // lobby.
    game.send(SERVER_LOG_OUT, {{"type", 0}, {"text", "Lost"}});
    game.waitFor("btn_large");
    game.wait(1);
    game.tap("btn_large");
    game.waitForTask(SERVER_LOG_IN_RESPONSE);
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(2);
    EXPECT_EQ(game.player().getCoins(), 6234);
    EXPECT_EQ(game.player().getPowerupAmount("powerup_06"), 2);
}

TEST(LocalServerRoad, OfflineTheGameNeedsNoServer) {
    GameDriver game({.offline = true});
    game.enterMachine("000");
    EXPECT_EQ(game.player().getPlayerName(), "Robin Ashby");
    EXPECT_EQ(PersistenceFacade::getInstance().getNeighboursCount(), 3);
    // With offline set there is no local server to hand out, and entering the machine above must
    // not have sent a request to /game either.
    EXPECT_THROW(game.localServer(), std::runtime_error);
    EXPECT_TRUE(game.network().requestsTo("/game").empty());
}

} // namespace vespry
