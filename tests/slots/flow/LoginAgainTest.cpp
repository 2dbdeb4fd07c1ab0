#include "core/notification/CNotificationTask.h"
#include "server/Controls.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/notices/PopupRateUs.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/Balances.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineGame.h"
#include "support/game/NewPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using SlotsComponentName::POPUP_LEVEL_UP;

constexpr char MACHINE[] = "000";
constexpr double LOADING_SECONDS = 60;
/// Longer than any slide or fade.
constexpr double SETTLING_SECONDS = 1.5;

/// How the game comes to log in again while the player is on a machine.
enum class Road {
    /// By itself, as the game's own code allows for.
    LOGIN,
    /// The server ends the session, and the player presses Reload on the popup that tells it.
    RELOAD,
};

const char* nameOf(Road road) {
    return road == Road::LOGIN ? "a login" : "Reload";
}

/// Logs in again on the road, and waits until the lobby has been built anew.
void logInAgain(GameDriver& game, Road road) {
    const int logins = game.tasks().count(SERVER_LOG_IN_RESPONSE);
    if (road == Road::LOGIN) {
        game.send(SERVER_LOG_IN);
    } else {
        game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .code = 1});
        game.send(SERVER_JACKPOT_REQUEST, {{"machine", MACHINE}});
        ASSERT_TRUE(game.waitUntil([&] { return game.showsText("Reload"); }, LOADING_SECONDS));
        game.wait(SETTLING_SECONDS);
        game.tap(std::string(SlotsComponentName::POPUP_OUT_OF_SYNC) + "/btn_large");
    }
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_LOG_IN_RESPONSE) > logins; }, LOADING_SECONDS));
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
}

/// The player's experience at the server falls just short of the next level, so that the next spin passes it.
int nearTheNextLevel(GameDriver& game) {
    const int next = game.controls().player().level + 1;
    const std::int64_t xp = game.controls().xpOfLevel(next) - 1;
    game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });
    return next;
}

/// The level-up popup comes and names the level; the player skips the share.
void expectLevelUpTo(GameDriver& game, int level) {
    game.waitForPopup(POPUP_LEVEL_UP, LOADING_SECONDS);
    EXPECT_EQ(game.text(std::string(POPUP_LEVEL_UP) + "/text_experience_value"), std::to_string(level));
    game.tap(std::string(POPUP_LEVEL_UP) + "/Skip");
    game.waitUntilGone(POPUP_LEVEL_UP);
    ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; }));
    EXPECT_EQ(differencesFromServer(game), "") << "the reward is paid once";
    EXPECT_EQ(game.player().getXPLevel(), game.controls().player().level);
}

int rateUsPopupsAsked(GameDriver& game) {
    int asked = 0;
    for (const Value& request : game.tasks().payloads(ENQUEUE_POPUP))
        asked += request["popup"].as<PopupRateUs>() ? 1 : 0;
    return asked;
}

// A new player in the machine's lessons whose game logs in again comes back to the lobby's second lesson, and is not
// led through the machine's lessons and their scripted spins a second time.
TEST(LoginAgain, KeepsTheLessonsDone) {
    for (const Road road : {Road::LOGIN, Road::RELOAD}) {
        SCOPED_TRACE(nameOf(road));
        GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
        LobbyWalk::logIn(game);
        NewPlayer player(game);
        ASSERT_TRUE(player.actUntil([&] { return game.flow().state() == SlotsFlow::STATE_GAME; }))
            << "stuck in the lobby";
        game.waitForState(SlotsFlow::STATE_GAME, LOADING_SECONDS);
        const int spins = game.tasks().count(SPIN_END) + 2;
        ASSERT_TRUE(player.actUntil([&] { return game.tasks().count(SPIN_END) == spins; }));
        game.wait(SETTLING_SECONDS);

        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        game.wait(2 * SETTLING_SECONDS);
        EXPECT_TRUE(game.isShown("finger")) << "the lobby's second lesson";
        EXPECT_FALSE(game.isShown("tutorial_circle")) << "the lobby's first lesson";
        LobbyWalk::swipeLikeTheFinger(game);
        EXPECT_TRUE(game.player().mTutorialComplete);
        LobbyWalk::play(game, MACHINE);
        game.wait(2 * SETTLING_SECONDS);
        EXPECT_FALSE(game.isShown("tutorial_circle")) << "the machine's lessons";
    }
}

// The server refuses the packet that tells of the tutorial's end, and ends the session. The player played the tutorial
// to its end and presses Reload: the server hears of the end at that login, books the tutorial's spins, and the
// balance and the machines are the ones it holds, without the lessons again.
TEST(LoginAgain, TellsTheServerOfTheTutorialsEndThatTheLogoutCutOff) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    game.controls().addFault(
        {.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .action = "tutorialCompleted", .code = 1});
    ASSERT_TRUE(LobbyWalk::playTheLessons(game)) << "stuck in the lessons";
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("Reload"); }, LOADING_SECONDS));
    ASSERT_TRUE(game.player().mTutorialComplete);
    ASSERT_FALSE(game.controls().player().tutorialCompleted);
    game.wait(SETTLING_SECONDS);
    const int logins = game.tasks().count(SERVER_LOG_IN_RESPONSE);
    game.tap(std::string(SlotsComponentName::POPUP_OUT_OF_SYNC) + "/btn_large");
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_LOG_IN_RESPONSE) > logins; }, LOADING_SECONDS));
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
    ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; }));

    EXPECT_TRUE(game.player().mTutorialComplete);
    EXPECT_TRUE(game.controls().player().tutorialCompleted);
    EXPECT_GT(game.controls().player().xp, 0) << "the tutorial's spins are booked";
    EXPECT_EQ(differencesFromServer(game), "");
    LobbyWalk::play(game, MACHINE);
    game.wait(2 * SETTLING_SECONDS);
    EXPECT_FALSE(game.isShown("tutorial_circle")) << "the machine's lessons";
    EXPECT_EQ(differencesFromServer(game), "");
}

// Rate-us comes once, the first time free spins win: a login in between does not make it come again.
TEST(LoginAgain, AsksForARatingOnce) {
    for (const Road road : {Road::LOGIN, Road::RELOAD}) {
        SCOPED_TRACE(nameOf(road));
        MachineGame game(MACHINE, {.coins = 50000});
        game.playWinningFreeSpins();
        game.waitForPopup(SlotsComponentName::POPUP_RATE_US);
        game.tap(std::string(SlotsComponentName::POPUP_RATE_US) + "/btn_close");
        game.waitUntilGone(SlotsComponentName::POPUP_RATE_US);

        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        LobbyWalk::play(game, MACHINE);
        game.playWinningFreeSpins();
        EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_RATE_US));
        EXPECT_EQ(rateUsPopupsAsked(game), 1);
    }
}

// A bonus spin that passes a level announces it once its bonus game is over. The game logs in again before: the lobby
// announces it, and the reward is paid once.
TEST(LoginAgain, AnnouncesTheLevelThatABonusSpinPassed) {
    for (const Road road : {Road::LOGIN, Road::RELOAD}) {
        SCOPED_TRACE(nameOf(road));
        MachineGame game(MACHINE, {.coins = 50000});
        const int next = nearTheNextLevel(game);
        game.controls().forceSpin({.bonusSymbols = 3});
        game.startSpin();
        game.waitForPopup("PopupMGOpening", LOADING_SECONDS);
        EXPECT_FALSE(game.isShown(POPUP_LEVEL_UP)) << "not during the bonus game";

        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        ASSERT_NO_FATAL_FAILURE(expectLevelUpTo(game, next));
        EXPECT_EQ(game.tasks().count(PROFILE_XP_LEVEL_UP), 1);
    }
}

// Spins whose answers a storm lost passed a level at the server: the login after them tells of it, and pays nothing
// twice.
TEST(LoginAgain, AnnouncesALevelThatTheServerPassedMeanwhile) {
    for (const Road road : {Road::LOGIN, Road::RELOAD}) {
        SCOPED_TRACE(nameOf(road));
        MachineGame game(MACHINE, {.coins = 50000});
        const int next = game.controls().player().level + 1;
        const std::int64_t xp = game.controls().xpOfLevel(next);
        game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });

        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        ASSERT_NO_FATAL_FAILURE(expectLevelUpTo(game, next));
        EXPECT_EQ(game.tasks().count(PROFILE_XP_LEVEL_UP), 1);
    }
}

// The profile read in place while the bonus game runs, as a gift or a purchase has it read, leaves the level that the
// bonus spin passed to be announced at the game's end.
TEST(LoginAgain, AProfileReadDuringTheBonusGameLeavesItsLevelToBeAnnounced) {
    MachineGame game(MACHINE, {.coins = 50000});
    const int next = nearTheNextLevel(game);
    game.controls().forceSpin({.bonusSymbols = 3});
    game.startSpin();
    game.waitForPopup("PopupMGOpening", LOADING_SECONDS);
    game.send(SERVER_PROFILE_REQUEST);
    game.waitForTask(SERVER_PROFILE_PROCESSED);
    EXPECT_LT(game.player().getXPLevel(), next) << "announced only once the bonus game is over";

    NewPlayer player(game);
    ASSERT_TRUE(player.actUntil([&] { return game.tasks().count(MINIGAME_END) > 0 || game.isShown(POPUP_LEVEL_UP); }));
    ASSERT_NO_FATAL_FAILURE(expectLevelUpTo(game, next));
}

// A profile that the server reckoned before a spin, read while the spin is under way, takes back the experience that
// the spin added; another, read before the spin's end, brings the level that the spin passed: the spin's end
// announces it, as it would without them.
TEST(LoginAgain, ProfilesReadDuringASpinLeaveTheLevelItPassedToItsEnd) {
    MachineGame game(MACHINE, {.coins = 50000});
    const int next = nearTheNextLevel(game);
    game.send(SERVER_PROFILE_REQUEST);
    game.waitForTask(SERVER_PROFILE_PROCESSED);
    // The first one answers once the spin has started, the second as soon as the spin's answer has come.
    game.network().delayNextReply("/game", 3000);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(2.2);
    bool asked = false;
    game.messageCenter().sending.connect(game.lifetime(), [&](Task task, const CNotificationData*) {
        if (task == SERVER_NEXT_SPIN && !std::exchange(asked, true))
            game.send(SERVER_PROFILE_REQUEST);
    });
    game.controls().forceSpin({.lines = server::ForcedSpin::BIG_WIN});
    game.startSpin();
    game.waitForSpinEnd();
    ASSERT_NO_FATAL_FAILURE(expectLevelUpTo(game, next));
    EXPECT_EQ(game.tasks().count(PROFILE_XP_LEVEL_UP), 1);
}

// The lobby greets each login with the hottest jackpot: a login again, which builds the lobby anew, greets again, while
// going back and forth between the lobby and a machine does not.
TEST(LoginAgain, GreetsWithTheHottestJackpotOnceALogin) {
    for (const Road road : {Road::LOGIN, Road::RELOAD}) {
        SCOPED_TRACE(nameOf(road));
        std::vector<std::string> greetedWith;
        MachineGame game(MACHINE, LobbyWalk::skippingGreetings({.coins = 50000, .prepare = [&](GameDriver&) {
                                                                    Factories::getInstance().hotJackpotPopup =
                                                                        [&](auto*, const std::string& sku, double) {
                                                                            greetedWith.push_back(sku);
                                                                            return nullptr;
                                                                        };
                                                                }}));
        game.controls().heatJackpot("002");
        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        game.wait(SETTLING_SECONDS);
        ASSERT_EQ(greetedWith, std::vector<std::string>{"002"}) << "the lobby that the login built";

        LobbyWalk::play(game, MACHINE);
        game.goTo(SlotsFlow::STATE_MENU);
        game.wait(SETTLING_SECONDS);
        EXPECT_EQ(greetedWith.size(), 1u) << "back from the machine";

        game.enterMachine(MACHINE);
        ASSERT_NO_FATAL_FAILURE(logInAgain(game, road));
        game.wait(SETTLING_SECONDS);
        EXPECT_EQ(greetedWith.size(), 2u) << "the next login";
    }
}

// The level-up popup stays open while a login builds the lobby anew, and its Share still tells the player's name.
// Whether the player posts the story or cancels the network's dialog, the loading ends in the lobby.
TEST(LoginAgain, ALevelUpPopupSharesWhileTheLobbyIsBuiltAnew) {
    for (const bool posts : {true, false}) {
        SCOPED_TRACE(posts ? "posted" : "cancelled");
        GameDriver game;
        LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
        game.enterMachine(MACHINE);
        const int next = nearTheNextLevel(game);
        MachineSeat seat(game);
        seat.startSpin();
        game.waitForPopup(POPUP_LEVEL_UP, LOADING_SECONDS);
        EXPECT_EQ(game.text(std::string(POPUP_LEVEL_UP) + "/text_experience_value"), std::to_string(next));
        const std::string name = game.player().getPlayerNameShort();

        game.send(SERVER_LOG_IN);
        game.waitForState(SlotsFlow::STATE_LOADING, LOADING_SECONDS);
        game.tasks().clear();
        game.tap(std::string(POPUP_LEVEL_UP) + "/Share");
        ASSERT_EQ(game.tasks().count(FEED_PUBLISH), 1);
        EXPECT_NE(game.tasks().last(FEED_PUBLISH)["caption"].toText().find(name), std::string::npos);
        game.waitFor("ServiceDialog/btn_accept");
        game.wait(SETTLING_SECONDS);
        game.tap(posts ? "ServiceDialog/btn_accept" : "ServiceDialog/btn_cancel");
        game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
        EXPECT_EQ(game.network().requestsTo("dialog/feed").size(), posts ? 1u : 0u);
        EXPECT_EQ(game.player().getXPLevel(), next) << "the level passed is kept";
    }
}

} // namespace
} // namespace vespry
