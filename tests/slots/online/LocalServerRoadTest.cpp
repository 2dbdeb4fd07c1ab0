#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>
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

TEST(LocalServerRoad, OfflineTheGameNeedsNoServer) {
    GameDriver game({.offline = true});
    game.enterMachine("000");
    EXPECT_EQ(game.player().getPlayerName(), "Robin Ashby");
    EXPECT_EQ(PersistenceFacade::getInstance().getNeighboursCount(), 3);
    EXPECT_THROW(game.localServer(), std::runtime_error);
    EXPECT_TRUE(game.network().requestsTo("/game").empty());
}

} // namespace vespry
