#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/TempDirectory.h"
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
        balance = game.tasks().last(SERVER_NEXT_SPIN)["data"]["coins"].toNumber();
        EXPECT_EQ(game.controls().player().totalSpins, 1);
        EXPECT_EQ(game.controls().player().coins, balance);
    }
    GameDriver game({.dataDir = storage.path()});
    game.enterLobby();
    EXPECT_EQ(game.player().getID(), account);
    EXPECT_EQ(game.player().getCoins(), balance);
    EXPECT_TRUE(game.network().requestsTo("generateid").empty());
}

TEST(LocalServerRoad, ATutorialLeftBeforeItsSpinsLeavesBothSidesWithTheSameBalance) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.canTap("btn_play"); }));
    game.tap("btn_play");
    game.waitForState(SlotsFlow::STATE_GAME, 60);
    game.wait(2);
    game.tap("btn_back");
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    game.wait(1.5);
    LobbyWalk::dragCarousel(game, -120);
    ASSERT_TRUE(game.player().mTutorialComplete);
    game.wait(2);

    // The server books the whole script at once, the spins that were never played included.
    const auto expectSameBalance = [&] {
        const server::Player account = game.controls().player();
        EXPECT_EQ(game.player().getCoins(), account.coins);
        EXPECT_EQ(game.player().getXP(), account.xp);
        for (const auto& [sku, count] : account.powerups)
            EXPECT_EQ(game.player().getPowerupAmount(sku), count) << sku;
        EXPECT_EQ(game.player().getPowerupsTotal(),
                  std::accumulate(account.powerups.begin(), account.powerups.end(), 0,
                                  [](int sum, const auto& each) { return sum + each.second; }));
    };
    expectSameBalance();
    // The level that the script reached is paid once, not again when the machine tells the experience.
    LobbyWalk::play(game, "000");
    game.wait(3);
    expectSameBalance();
}

TEST(LocalServerRoad, OfflineTheGameNeedsNoServer) {
    GameDriver game({.offline = true});
    game.enterMachine("000");
    EXPECT_EQ(game.player().getPlayerName(), "Robin Ashby");
    EXPECT_EQ(PersistenceFacade::getInstance().getNeighboursCount(), 3);
    EXPECT_THROW(game.localServer(), std::runtime_error);
    EXPECT_TRUE(game.network().requestsTo("/game").empty());
}

} // namespace vespry
