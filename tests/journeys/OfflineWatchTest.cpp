#include "journeys/OfflineWatch.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/game/GameDriver.h"
#include "support/game/MachineSeat.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr char MACHINE_PLAYED[] = "000";
constexpr double SETTLE_SECONDS = 1.5;

// Offline the player that the game holds is all there is of what was played. A bet and its win move the balance; the
// local start file read again over the player takes them back, and that is told.
TEST(OfflineWatch, TellsABalanceThatTheStartFileTakesBack) {
    GameOptions options{.offline = true};
    OfflineWatch watch;
    watch.prepare(options);
    GameDriver game(options);
    watch.attach(game);
    game.stepped.connect(game.lifetime(), [&watch](double seconds) { watch.advance(seconds, false); });
    game.enterMachine(MACHINE_PLAYED);
    MachineSeat seat(game);
    seat.startSpin();
    seat.waitForSpinEnd();
    game.wait(SETTLE_SECONDS);
    EXPECT_EQ(watch.takeBroken(), std::nullopt) << "a bet and its win";

    game.send(SERVER_PROFILE_REQUEST);
    game.wait(SETTLE_SECONDS);
    EXPECT_THAT(watch.takeBroken(), testing::Optional(testing::HasSubstr("the start file read again")));
}

} // namespace
} // namespace vespry
