#include "journeys/ProgressWatch.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineGame.h"
#include "support/game/MachineSeat.h"
#include "support/game/MovedProgress.h"
#include "support/game/NewPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr char MACHINE[] = "000";
constexpr double LOADING_SECONDS = 60;
constexpr double SETTLING_SECONDS = 1.5;
/// Of a guest who has played.
constexpr int MOVED_LEVEL = 10;

/// The game logs in again on the machine, as the shop mix of the monkey has it do, and the lobby is built anew.
void logInAgain(GameDriver& game) {
    game.send(SERVER_LOG_IN);
    game.waitForTask(SERVER_LOG_IN_RESPONSE, LOADING_SECONDS);
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
    game.wait(SETTLING_SECONDS);
}

/// Plays the road with the watch attached, and answers what it found broken, if anything.
std::optional<std::string> watched(GameDriver& game, const std::function<void()>& road) {
    ProgressWatch watch;
    watch.attach(game);
    road();
    return watch.takeBroken();
}

// The roads on which the game forgot, at a login, what only the device knew, and broke each rule; and one on which the
// server moves a player's progress to another account, and the account left as new is a new player.
TEST(ProgressWatch, HoldsTheGameToItsRulesAcrossALogin) {
    {
        GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
        EXPECT_EQ(watched(game,
                          [&] {
                              LobbyWalk::logIn(game);
                              NewPlayer player(game);
                              ASSERT_TRUE(
                                  player.actUntil([&] { return game.flow().state() == SlotsFlow::STATE_GAME; }));
                              game.waitForState(SlotsFlow::STATE_GAME, LOADING_SECONDS);
                              game.wait(SETTLING_SECONDS);
                              logInAgain(game);
                          }),
                  std::nullopt)
            << "the tutorial";
    }
    {
        MachineGame game(MACHINE, {.coins = 50000});
        EXPECT_EQ(watched(game,
                          [&] {
                              const int next = game.controls().player().level + 1;
                              const std::int64_t xp = game.controls().xpOfLevel(next) - 1;
                              game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });
                              game.controls().forceSpin({.bonusSymbols = 3});
                              game.startSpin();
                              game.waitForPopup("PopupMGOpening", LOADING_SECONDS);
                              logInAgain(game);
                          }),
                  std::nullopt)
            << "a level passed";
    }
    {
        MachineGame game(MACHINE, {.coins = 50000});
        EXPECT_EQ(watched(game,
                          [&] {
                              game.playWinningFreeSpins();
                              game.waitForPopup("PopupRateUs");
                              game.tap("PopupRateUs/btn_close");
                              game.waitUntilGone("PopupRateUs");
                              logInAgain(game);
                              LobbyWalk::play(game, MACHINE);
                              game.playWinningFreeSpins();
                          }),
                  std::nullopt)
            << "rate-us";
    }
    {
        GameDriver game(LobbyWalk::skippingGreetings({}));
        EXPECT_EQ(watched(game,
                          [&] {
                              MovedProgress::connectAnUnplayedSocialAccount(game,
                                                                            {.level = MOVED_LEVEL, .coins = 50000});
                              LobbyWalk::changeAccount(game);
                              ASSERT_FALSE(game.player().mTutorialComplete);
                              game.wait(SETTLING_SECONDS);
                          }),
                  std::nullopt)
            << "a progress moved away, whose account starts the tutorial again";
    }
}

// The watch tells each rule broken. The game keeps them all now, so each row breaks its rule by hand, as a login on a
// machine once did: it forgot the device's flags and the tutorial's end, and made lessons and announcements anew.
TEST(ProgressWatch, TellsEachRuleThatTheGameBreaks) {
    const struct {
        const char* rule;
        std::function<void(MachineGame&)> breakIt;
        const char* told;
    } breaks[] = {
        {"rate-us at most once",
         [](MachineGame& game) {
             game.playWinningFreeSpins();
             game.waitForPopup("PopupRateUs");
             game.tap("PopupRateUs/btn_close");
             game.waitUntilGone("PopupRateUs");
             game.player().shownRateUsPopup = false;
             game.playWinningFreeSpins();
             game.waitForPopup("PopupRateUs");
         },
         "rate-us came 2 times"},
        {"each level announced once",
         [](MachineGame& game) {
             const int next = game.controls().player().level + 1;
             const std::int64_t xp = game.controls().xpOfLevel(next) - 1;
             game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });
             game.spin({});
             ASSERT_EQ(game.player().getXPLevel(), next);
             // Once more, as a level check run again over a player made anew would.
             game.send(PROFILE_XP_LEVEL_UP);
             game.wait(SETTLING_SECONDS);
         },
         "was announced twice"},
        {"a tutorial done stays done",
         [](MachineGame& game) {
             game.spin({});
             game.player().mTutorialComplete = false;
             game.spin({});
         },
         "the tutorial that the player had done was to be done again"},
        {"no lesson after the tutorial",
         [](MachineGame& game) {
             game.spin({});
             Factories::getInstance().tutorialRunner("tutorial_lobby");
         },
         "the lesson tutorial_lobby came after the tutorial was done"},
    };
    for (const auto& each : breaks) {
        SCOPED_TRACE(each.rule);
        MachineGame game(MACHINE, {.coins = 50000});
        EXPECT_THAT(watched(game, [&] { each.breakIt(game); }), testing::Optional(testing::HasSubstr(each.told)));
    }
}

// A guest passes a level and connects a social account that the device had seen and that was never played; the server
// moves the guest's progress to it. That level was passed in play as the guest, and an announcement of it on the
// social account is told, whether the game makes it on its own or, as here at the end, by hand.
TEST(ProgressWatch, TellsALevelAnnouncedThatCameWithAnotherAccountsProgress) {
    GameDriver game(LobbyWalk::skippingGreetings({}));
    ProgressWatch watch;
    watch.attach(game);
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    game.controls().editPlayer([](server::Player& player) { player.tutorialCompleted = false; });
    LobbyWalk::changeAccount(game);
    const std::string guest = game.player().getID();
    const std::int64_t xp = game.controls().xpOfLevel(2) - 1;
    game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });
    LobbyWalk::play(game, MACHINE);
    MachineSeat(game).startSpin();
    game.waitForPopup(SlotsComponentName::POPUP_LEVEL_UP, LOADING_SECONDS);
    game.tap(fmt::format("{}/Skip", SlotsComponentName::POPUP_LEVEL_UP));
    game.waitUntilGone(SlotsComponentName::POPUP_LEVEL_UP);
    game.goTo(SlotsFlow::STATE_MENU);
    ASSERT_EQ(watch.takeBroken(), std::nullopt) << "passed by the guest";

    LobbyWalk::changeAccount(game);
    ASSERT_NE(game.player().getID(), guest);
    ASSERT_EQ(game.player().getXPLevel(), 2);
    game.send(PROFILE_XP_LEVEL_UP);
    game.wait(SETTLING_SECONDS);
    EXPECT_THAT(
        watch.takeBroken(),
        testing::Optional(testing::HasSubstr(fmt::format(
            "a level-up was announced at level 2, which the account's progress had reached in account {}", guest))));
}

} // namespace
} // namespace vespry
