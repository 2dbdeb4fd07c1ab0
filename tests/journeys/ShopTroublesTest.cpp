#include "journeys/ShopTroubles.h"
#include "base/Random.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/Balances.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

/// Long enough that a read in the middle of play is drawn whatever the chance.
constexpr double A_LONG_WHILE_SECONDS = 1000;

// A profile read would mend a power-up that the player was shown wrong, a credit lost on the way, say, and the check
// at rest would see nothing: the read waits until the player shown agrees with the server again.
TEST(ShopTroubles, ReadsTheProfileInPlayOnlyWhileThePlayerShownAgreesWithTheServer) {
    GameDriver game({.prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    SeededRandom random(1);
    ShopTroubles troubles(
        random, [](const std::string&) {}, [&] { return differencesFromServer(game).empty(); });
    troubles.attach(game);
    ASSERT_EQ(differencesFromServer(game), "");
    const auto reads = [&] { return game.tasks().count(SERVER_PROFILE_REQUEST); };
    const int before = reads();
    const std::string sku = "powerup_01";

    game.player().addPowerups(sku, 1);
    troubles.advance(A_LONG_WHILE_SECONDS, false);
    troubles.advance(0, false);
    EXPECT_EQ(reads(), before) << "read while the player is shown a power-up more than the server holds";
    EXPECT_NE(differencesFromServer(game), "");

    game.player().addPowerups(sku, -1);
    troubles.advance(0, false);
    EXPECT_EQ(reads(), before + 1) << "once they agree again";

    // A rest ends the wait, so that the game can come to rest.
    game.player().addPowerups(sku, 1);
    troubles.advance(A_LONG_WHILE_SECONDS, false);
    troubles.advance(0, true);
    game.player().addPowerups(sku, -1);
    troubles.advance(0, false);
    EXPECT_EQ(reads(), before + 1) << "after a rest";
}

} // namespace
} // namespace vespry
