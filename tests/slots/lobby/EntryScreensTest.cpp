/*
 * Covers the screens between the start and the lobby: login, loading, the choice of game mode, the
 * popup for an unreachable server and the social connect popup. Some tests put a single screen on
 * a ScreenDriver and send the platform's and server's answers themselves, which allows answers in
 * any order. The others run the full game through a GameDriver, so that a tap has to lead through
 * the real flow to the expected state.
 */
#include "core/config/Config.h"
#include "core/display/widgets/CFillBar.h"
#include "core/net/platform/KeychainImpl.h"
#include "core/net/platform/Platform.h"
#include "core/popup/CPopupMng.h"
#include "engine/display/Button.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/lobby/LoginScreen.h"
#include "slots/popups/PopupSocialConnect.h"
#include "support/TempDirectory.h"
#include "support/game/ScreenDriver.h"
#include "support/game/StubConnector.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

class LoginScreenTest : public testing::Test {
protected:
    // The tests change static settings, which would otherwise carry over into whichever test runs
    // next.
    void TearDown() override { Config::reset(); }

    void answer(const char* service, bool connected) {
        screen.send(PLATFORM_CONNECT_RESPONSE, {{"service", service}, {"connected", connected}});
    }
    // Clears the tasks first, so that later checks see only what this press caused. The device's
    // answer decides whether the connection starts at once or a confirmation opens, and the wait
    // gives that popup time to appear.
    void pressConnect(const Value& deviceId, const char* status) {
        screen.tasks().clear();
        screen.tap("btn_large_facebook");
        screen.send(DEVICE_ID_RESPONSE, {{"device_id", deviceId}, {"status", status}});
        screen.wait(0.7);
    }
    bool offersChoice() { return screen.get<Button>("btn_large_skip")->enabled(); }

    ScreenDriver screen;
};

TEST_F(LoginScreenTest, AsksForConfirmationOnlyWhileAGuestAccountIsInUse) {
    Config::USE_BETABLE = true;
    screen.run(create<LoginScreen>());
    EXPECT_TRUE(screen.tasks().last(PLATFORM_CONNECT)["silent"].truthy());
    // Game Center's answers, good or bad, neither log in nor bring up the choice; that takes an
    // answer from another service.
    answer(Platform::GAME_CENTER, true);
    answer(Platform::GAME_CENTER, false);
    EXPECT_FALSE(screen.isShown("btn_large_skip"));
    EXPECT_EQ(screen.tasks().count(SERVER_LOG_IN), 0);

    // Neither an active status without an id nor an id that is idle counts as a guest account in
    // use, so both connect without asking. Only the two together, as in the next loop, open the
    // confirmation.
    for (const auto& [id, status] : {std::pair<Value, const char*>{nullptr, "active"}, {"7", "idle"}}) {
        answer(Platform::FACEBOOK, false);
        pressConnect(id, status);
        EXPECT_EQ(screen.tasks().last(PLATFORM_CONNECT), Value(ValueMap{{"service", "facebook"}, {"connect", true}}));
        EXPECT_FALSE(offersChoice());
    }

    // Accepting once must not keep a later closing from giving the choice back.
    for (const bool accept : {true, false}) {
        // A failed connection gives the choice back. Each round needs that, since the accepted one
        // leaves the buttons disabled.
        answer(Platform::FACEBOOK, false);
        pressConnect("7", "active");
        screen.tap(accept ? "btn_common_l" : "btn_close");
        screen.wait(1);
        EXPECT_EQ(screen.tasks().count(PLATFORM_CONNECT), accept ? 1 : 0);
        EXPECT_EQ(offersChoice(), !accept);
    }

    // The reward is for the first social connection only.
    screen.tap("btn_large_skip");
    answer(Platform::ANDROID, true);
    answer(Platform::ANDROID, false);
    EXPECT_TRUE(screen.isShown("text_free_coins"));
    screen.tap("btn_large_skip");
    answer(Platform::FACEBOOK, true);
    answer(Platform::ANDROID, false);
    EXPECT_FALSE(screen.isShown("text_free_coins"));
    EXPECT_EQ(KeychainImpl::get(Config::APP_ID + ".free.coins"), "done");
    // One for the connected Android answer and one for the Facebook answer. Taps on skip and
    // failed answers add none.
    EXPECT_EQ(screen.tasks().count(SERVER_LOG_IN), 2);
}

TEST_F(LoginScreenTest, WithoutASocialPlatformItKeepsTryingAsAGuest) {
    Config::FLAG_USE_SOCIAL_PLATFORM = false;
    screen.run(create<LoginScreen>());
    EXPECT_EQ(screen.tasks().last(PLATFORM_CONNECT)["service"], "android");
    screen.tasks().clear();
    // With no social platform there is no choice to fall back on, so a failure leads straight to
    // another Android attempt.
    answer(Platform::ANDROID, false);
    EXPECT_EQ(screen.tasks().last(PLATFORM_CONNECT)["service"], "android");
    EXPECT_FALSE(screen.isShown("btn_large_skip"));
}

TEST(LoadingScreen, ShowsTheMachinesLogoAndABarThatNeverGoesBack) {
    GameDriver game({.language = "de", .prepare = LobbyWalk::withoutGreetings});
    game.waitFor("LoadingScreen/LoadingCharacter");
    EXPECT_NE(game.text("text_loading"), "Loading");
    LobbyWalk::logIn(game);
    LobbyWalk::turnTo(game, "000");
    game.tap("btn_play");
    game.waitFor("LoadingScreen/magic_land");

    double shown = 0;
    // The bar is looked up anew on each step, and the loop ends when it has gone together with its
    // screen.
    while (const auto bar = game.find<CFillBar>("bar_loading")) {
        ASSERT_GE(bar->get(), shown);
        shown = bar->get();
        game.step();
    }
    // Also fails if the loop never ran, as the value then stays at zero.
    EXPECT_GT(shown, 90);
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_GAME);
}

TEST(SelectGameScreen, PlayingForRealIsTrackedAndEndsTheTutorial) {
    for (const bool forReal : {false, true}) {
        GameDriver game({.offline = true});
        game.waitForState(SlotsFlow::STATE_CHOOSE_GAME_MODE);
        // Cleared so that only the choice made below can set it. The flag on the next line is what
        // makes the tracked label "Returning User".
        game.player().mTutorialComplete = false;
        game.player().setFlag(Profile::FLAG_HAS_PLAYED_RMG, true);
        game.tasks().clear();
        game.tap(forReal ? "play_for_real" : "play_for_fun");

        EXPECT_EQ(game.player().gotoService(), forReal ? "betable" : "slots");
        EXPECT_EQ(game.player().mTutorialComplete, forReal);
        EXPECT_EQ(game.tasks().last(FLOW_CHANGE_STATE)["state"], SlotsFlow::STATE_MENU);
        const auto events = game.tasks().payloads(TRACK);
        // For fun, either no event or one with an empty label passes; the check for an empty list
        // keeps front() from being called on it.
        EXPECT_EQ(events.empty() ? "" : events.front()["label"].toText(), forReal ? "Returning User" : "");
    }
}

TEST(EntryRoadFailure, AnUnreachableServerGivesAPopupWhoseReloadWorksOnceItIsBack) {
    const TempDirectory data;
    {
        GameDriver firstRun({.dataDir = data.path()});
        LobbyWalk::logIn(firstRun);
    }
    bool down = true;
    GameDriver game({.dataDir = data.path(), .prepare = [&](GameDriver& driver) {
                         LobbyWalk::withoutGreetings(driver);
                         // The flag is captured by reference, so changing it in the test decides
                         // how the next request is answered, without a new interceptor.
                         driver.network().intercept([&down, &driver](const HttpRequest& request) {
                             return TestNetwork::Verdict{down ? HttpResponse::failure("refused")
                                                              : driver.network().forward(request)};
                         });
                     }});
    ASSERT_TRUE(LobbyWalk::waitForLoginButtons(game));
    game.tap("btn_large_skip");
    // The value says how the server answers the reload about to be pressed. The first reload fails
    // and must bring the popup back, the second gets through.
    for (const bool stillDown : {true, false}) {
        ASSERT_TRUE(game.waitUntil([&] { return game.showsText("Reload"); }, 120));
        game.wait(1);
        down = stillDown;
        game.tap("btn_large");
        game.step(2);
    }
    game.waitForState(SlotsFlow::STATE_MENU);
    LobbyWalk::play(game, "002");
}

std::shared_ptr<CPopup> createSocialConnect() {
    const auto popup = create<PopupSocialConnect>();
    popup->build();
    return popup;
}

TEST(PopupSocialConnect, LogsInAgainWhetherThePlayerAgreesOrBacksOut) {
    GameDriver game({.prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    // Backing out goes first, so the player is still a guest when the second round agrees. Both
    // rounds log out and in again, which is why both pass through the loading state.
    for (const bool agrees : {false, true}) {
        const auto popup = createSocialConnect();
        popup->setMessageCenter(&game.messageCenter());
        popup->centerOnScreen();
        popup->enqueue(game);
        game.wait(1);
        game.tap("btn_fb_connect");
        game.wait(1);
        EXPECT_TRUE(game.isShown("ScreenLock"));
        game.tap(agrees ? "ServiceDialog/btn_accept" : "ServiceDialog/btn_cancel");
        game.waitForState(SlotsFlow::STATE_LOADING);
        game.waitForState(SlotsFlow::STATE_MENU);
        game.wait(1);
        EXPECT_FALSE(popup->isOpen() || game.isShown("ScreenLock"));
        EXPECT_EQ(PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(Platform::FACEBOOK), agrees);
    }
}

TEST(PopupSocialConnect, GivesTheChoiceBackWhenNoAccountIsLeftToLogInWith) {
    ScreenDriver screen;
    PersistenceFacade::getInstance().registerExternalConnector(create<StubConnector>());
    const auto popup = createSocialConnect();
    screen.open(popup);
    screen.tap("btn_fb_connect");
    EXPECT_FALSE(screen.get<Button>("btn_large_skip")->enabled());
    screen.send(PLATFORM_CONNECT_RESPONSE, {{"connected", false}});
    screen.send(SERVER_LOG_OUT_RESPONSE);

    // The log-in is among the kinds asked for but not among those expected, so this also proves
    // that none was sent. The lock must still be lifted, or the popup could not be closed below.
    EXPECT_EQ(screen.tasks().orderOf({SCREEN_LOCK_SHOW, SERVER_LOG_OUT, SERVER_LOG_IN, SCREEN_LOCK_HIDE}),
              (TaskList{SCREEN_LOCK_SHOW, SERVER_LOG_OUT, SCREEN_LOCK_HIDE}));
    screen.tap("btn_large_skip");
    screen.wait(1);
    EXPECT_FALSE(popup->isOpen());
}

} // namespace
} // namespace vespry
