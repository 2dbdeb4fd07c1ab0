#include "support/game/MovedProgress.h"
#include "core/notification/CNotificationTask.h"
#include "server/Controls.h"
#include "slots/flow/Factories.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/Balances.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr int GUEST_LEVEL = 10;
constexpr std::int64_t GUEST_COINS = 43'960;

/// The guest's progress has moved to the social account at a Connect. The device keeps a player of each account it met.
class MovedProgressTest : public testing::Test {
protected:
    /// What a login celebrates shows in its tasks; no popup of it covers the preferences for the next change.
    GameDriver game{LobbyWalk::skippingGreetings({.prepare = [](GameDriver&) {
        Factories::getInstance().levelUpPopup = Factories::getInstance().machineUnlockedPopup = nullptr;
    }})};
    const MovedProgress::Accounts accounts =
        MovedProgress::connectAnUnplayedSocialAccount(game, {.level = GUEST_LEVEL, .coins = GUEST_COINS});
};

// The social account, which the device met at level 1, holds the guest's progress now: it is shown as the server holds
// it, and none of the levels and machines that the guest passed are celebrated again.
TEST_F(MovedProgressTest, TheAccountThatReceivesItCelebratesNothingThatItDidNotEarn) {
    ASSERT_EQ(game.player().getID(), accounts.social);
    game.wait(2);
    EXPECT_EQ(game.player().getXPLevel(), GUEST_LEVEL);
    EXPECT_EQ(game.controls().player().coins, GUEST_COINS);
    EXPECT_EQ(differencesFromServer(game), "");
    EXPECT_EQ(game.tasks().count(PROFILE_XP_LEVEL_UP), 0);
    EXPECT_EQ(game.tasks().count(PROFILE_MACHINE_UNLOCKED), 0);
}

// Disconnected, the device logs in to the guest's account again, which the server holds as new: the player is led
// through the lessons, whose scripted spins the server books at their end, and is then shown the server's balance.
TEST_F(MovedProgressTest, TheAccountLeftAsNewIsLedThroughTheLessons) {
    LobbyWalk::changeAccount(game);
    ASSERT_EQ(game.player().getID(), accounts.guest);
    game.wait(2);
    EXPECT_FALSE(game.player().mTutorialComplete);
    EXPECT_TRUE(game.isShown("tutorial_circle")) << "the lobby's first lesson";
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);

    ASSERT_TRUE(LobbyWalk::playTheLessons(game)) << "stuck in the lessons";
    ASSERT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialBooked; }));
    ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; }));
    EXPECT_EQ(differencesFromServer(game), "");
}

} // namespace
} // namespace vespry
