/*
 * Walks the flow from login to lobby to machine and back on a StubGame, whose stub components note
 * their steps in a journal while the game counts the tasks sent. A state change is asked for by a
 * task and taken up in an update of the flow, which passes through the loading state before the
 * new screen begins. The tests therefore step frames or wait for a state before they look at the
 * outcome. Config, Factories and the resource, builder and persistence managers are global, so
 * settings are changed in prepare, before the flow starts, or put back by hand.
 */
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/animation/AnimationClock.h"
#include "services/adverts/Adverts.h"
#include "slots/flow/FlowResources.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/SettingsMng.h"
#include "support/game/StubGame.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace SlotsComponentName;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

PersistenceFacade& persistence() {
    return PersistenceFacade::getInstance();
}

// Only sends the task. The state is still the old one on return, so two calls in a row fall into
// the same frame, and a test has to step or wait before it checks the state.
void request(StubGame& game, int state) {
    game.send(FLOW_CHANGE_STATE, {{"state", state}});
}

TEST(SlotsFlowTest, WalksFromTheLoginToTheLobbyToAMachineAndBack) {
    StubGame game({.language = "es"});
    game.waitForState(SlotsFlow::STATE_LOGIN);
    EXPECT_EQ(CTextMng::getInstance().lang(), "ES");
    EXPECT_TRUE(CResourceMng::getInstance().isGroupLoaded("popups"));
    // No machine has been chosen yet. The game is set by entering one, and the machine's own
    // persistence is still null in the lobby below.
    EXPECT_EQ(persistence().getGame(), nullptr);

    game.enterLobby();
    EXPECT_EQ(game.hud, "lobby");
    EXPECT_EQ(game.player().getPlayerNameShort(), "Ada");
    EXPECT_EQ(persistence().getMachinePersistance(), nullptr);

    game.enterMachine("000");
    EXPECT_EQ(game.hud, "machine");
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_NE(persistence().getMachinePersistance(), nullptr);

    // The journal also holds steps such as "begin". Only building and unbuilding are kept, so that
    // the list below checks the order in which screens and HUDs replace each other.
    std::erase_if(game.journal,
                  [](const std::string& step) { return !step.ends_with("init") && !step.ends_with("unbuild"); });
    // The order is strict: leaving the lobby unbuilds the screen before the HUD, leaving a machine
    // the HUD before the screen.
    EXPECT_THAT(game.journal, ElementsAre("LoginScreen.init", "LoginScreen.unbuild", "LobbyScreen.init", "Hud.init",
                                          "LobbyScreen.unbuild", "Hud.unbuild", "SlotMachineScreen.init", "Hud.init",
                                          "Hud.unbuild", "SlotMachineScreen.unbuild", "LobbyScreen.init", "Hud.init"));
    // One entry for each loading: login, lobby, machine, lobby. Only the way into the machine
    // wears the machine's skin; the way back has none, although getGame() still returns that
    // machine.
    EXPECT_THAT(game.loadingSkins,
                ElementsAre(std::nullopt, std::nullopt, persistence().getGame()->getAssetsGroup(), std::nullopt));
    EXPECT_FALSE(game.flow().isComponentEnabled(LOADING_SCREEN));
    EXPECT_THAT(game.connector().pageTasks, ElementsAre("flashReady"));
    EXPECT_EQ(game.tasks().count(APPLICATION_CREATE_INACTIVITY_TIMER), 2);
}

TEST(SlotsFlowTest, OnlyBackgroundComponentsRunWhileLoading) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOADING);
    const auto start = game.clock().nowMs();
    ASSERT_TRUE(game.waitUntil([&] { return game.connector().updates > 0; }));
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_LOADING);
    EXPECT_THAT(game.journal, ElementsAre("LoginScreen.init"));
    // A pause in the middle of the loading must not hold it up: its end still comes, and the login
    // screen begins.
    game.flow().pause();
    game.waitForTask(FLOW_LOADING_END);
    EXPECT_THAT(game.journal, ElementsAre("LoginScreen.init", "LoginScreen.begin"));
    // The loading screen stays for at least a second, even when the files are there sooner.
    EXPECT_GE(game.clock().nowMs() - start, 1000);
}

TEST(SlotsFlowTest, APhaseWithNothingToDoLeavesTheBuilderReadyForTheNext) {
    // With UNLOAD off no group is dropped when a screen is left, so the unloading has no work. The
    // builder must still come out empty, or the next phase would find leftovers in it.
    StubGame game({.prepare = [](GameDriver&) { Config::UNLOAD = false; }});
    game.enterMachine("000");
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_TRUE(CBuilder::getInstance().isEmpty());
}

TEST(SlotsFlowTest, ARealMoneyPlayerChoosesAModeAndGetsTheRealMoneyHud) {
    StubGame game({.prepare = [](GameDriver&) { Config::USE_BETABLE = true; }});
    game.waitForState(SlotsFlow::STATE_LOGIN);
    game.send(SERVER_LOG_IN);
    game.waitForState(SlotsFlow::STATE_CHOOSE_GAME_MODE);
    // The address is kept, not the content: the same object after the machine is entered shows
    // that the profile was not built anew on the way.
    const ProfilePlayer* player = &game.player();
    game.enterMachine("010");
    EXPECT_EQ(&game.player(), player) << "enabled twice, built once";
    EXPECT_EQ(game.hud, "real money");
    EXPECT_THAT(game.journal, Contains("SelectGameScreen.unbuild"));
}

TEST(SlotsFlowTest, CanStartInTheLobby) {
    StubGame game;
    // Sent before the flow has entered its first state, so the lobby takes the place of the login
    // screen, which is never built.
    request(game, SlotsFlow::STATE_MENU);
    game.waitForState(SlotsFlow::STATE_LOADING);
    // The lobby needs the player's profile, which cannot be read without a session; the loading
    // would not end otherwise.
    game.connector().logged = true;
    game.waitForState(SlotsFlow::STATE_MENU);
    EXPECT_THAT(game.journal, Not(Contains("LoginScreen.init")));
}

// A login answer may come while the login screen is still loading: that screen is finished and begun first, and the
// lobby follows.
TEST(SlotsFlowTest, ARequestWhileLoadingWaitsUntilTheScreenBeingLoadedHasBegun) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOADING);
    // Makes sure that the answer really falls into the loading. Were the files already there, the
    // test would pass without trying the wait.
    ASSERT_TRUE(CResourceMng::getInstance().isLoading());
    game.connector().logged = true;
    game.send(SERVER_LOG_IN_RESPONSE);
    ASSERT_TRUE(game.waitUntil([&] { return game.flow().state() != SlotsFlow::STATE_LOADING; }));
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_LOGIN);
    EXPECT_THAT(game.journal, ElementsAre("LoginScreen.init", "LoginScreen.begin"));
    // Only the login screen's loading has ended so far; the lobby's is still to come.
    EXPECT_EQ(game.tasks().count(FLOW_LOADING_END), 1);
    game.waitForState(SlotsFlow::STATE_MENU);
}

TEST(SlotsFlowTest, AppliesTheLastRequestOfAFrameAndRefusesUnknownWays) {
    StubGame game;
    game.enterLobby();
    request(game, SlotsFlow::STATE_GAME);
    request(game, SlotsFlow::STATE_LOGIN);
    // Updated by hand, since the request is judged here and not when it is sent. The exception
    // belongs to the second request: no way leads from the lobby to the login.
    EXPECT_THAT([&] { game.flow().update(16); }, testing::ThrowsMessage<std::logic_error>(
                                                     "Changing state of the flow with no loading function associated"));
    EXPECT_THAT([&] { game.flow().getChildren(LOGIN_SCREEN); },
                testing::ThrowsMessage<std::logic_error>("Component [Application] doesn't have LoginScreen enabled."));
}

// Leaving the game is the one request that a later one of the same frame does not replace.
TEST(SlotsFlowTest, AnExitStandsAgainstALaterRequestOfTheSameFrame) {
    StubGame game;
    game.enterLobby();
    request(game, SlotsFlow::STATE_EXIT);
    request(game, SlotsFlow::STATE_MENU);
    game.step();
    EXPECT_EQ(game.tasks().count(EXIT_GAME), 1);
    // Leaving is told by a task and is no state of its own. A request for the lobby from within
    // the lobby would load it again, so MENU instead of LOADING shows that the later request was
    // dropped.
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
}

TEST(SlotsFlowTest, ARequestWaitsOutAPauseThatBeganInTheSameFrame) {
    StubGame game;
    game.enterLobby();
    StubComponent& lobby = game.stub(LOBBY_SCREEN);
    // The pause comes from inside the update of the frame that would have taken up the request.
    lobby.onUpdate = [&] { game.send(APPLICATION_PAUSE); };
    request(game, SlotsFlow::STATE_MENU);
    game.step(10);
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_PAUSED);
    // Ten frames have passed, but the lobby ran only in the one that brought the pause.
    EXPECT_EQ(lobby.updates, 1);
    EXPECT_TRUE(game.engine().clock().paused());

    // Otherwise the lobby could pause the game again as soon as it runs.
    lobby.onUpdate = nullptr;
    game.send(APPLICATION_UNPAUSE);
    game.step();
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_LOADING);
    EXPECT_FALSE(game.engine().clock().paused());
    EXPECT_EQ(game.tasks().orderOf({SOUND_PAUSE_ALL, SOUND_RESUME_ALL}), (TaskList{SOUND_PAUSE_ALL, SOUND_RESUME_ALL}));
}

TEST(SlotsFlowTest, RestoredPurchasesRebuildTheProfileInTheLobbyOnly) {
    StubGame game;
    game.enterLobby();
    game.connector().profile.set("name", "Grace Hopper");
    game.send(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
    game.waitForTask(FLOW_LOADING_END);
    EXPECT_EQ(game.player().getPlayerNameShort(), "Grace");

    game.enterMachine("000");
    game.send(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
    game.step(2);
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_GAME);
    // One for each restore: the screen lock is lifted at the machine too, where nothing is
    // rebuilt.
    EXPECT_EQ(game.tasks().count(SCREEN_LOCK_HIDE), 2);
}

TEST(SlotsFlowTest, RestoredPurchasesKeepALobbyThatHasLostItsSessionUntilTheNextLogin) {
    StubGame game;
    game.enterLobby();
    game.connector().logged = false;
    game.connector().profile.set("name", "Grace Hopper");
    game.send(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
    game.step(2);
    // A new profile could not be read, and the loading screen would stay for good.
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
    // The lock goes although the rebuild is put off, so the player can go on using the lobby.
    EXPECT_EQ(game.tasks().count(SCREEN_LOCK_HIDE), 1);

    game.send(SERVER_LOG_IN);
    game.waitForTask(FLOW_LOADING_END);
    EXPECT_EQ(game.player().getPlayerNameShort(), "Grace");
}

TEST(SlotsFlowTest, StaleRulesAreBuiltAgainFromTheNewFilesOnly) {
    StubGame game;
    game.enterMachine("000");
    const auto oldSettings = persistence().getSettings();
    // A leftover in the builder: settings built from it would show that the flow did not wait for
    // the new file.
    CBuilder::getInstance().setFile(SettingsDef::RULES_FILE, {.name = "stale"});
    // The slow table of assets holds back every file while the builder already runs.
    game.network().intercept([](const HttpRequest&) {
        return TestNetwork::Verdict{HttpResponse::answer(200, "[]"), 3000};
    });
    game.flow().markRulesDirty();
    request(game, SlotsFlow::STATE_MENU);
    // Two seconds lie within the three that each answer is held back, so no new file has arrived
    // yet.
    game.wait(2);
    EXPECT_FALSE(rules<SettingsMng>().isBuilt());

    game.waitForState(SlotsFlow::STATE_MENU);
    ASSERT_NE(persistence().getSettings(), nullptr);
    EXPECT_NE(persistence().getSettings(), oldSettings);
    EXPECT_TRUE(CResourceMng::getInstance().isGroupLoaded("popups"));

    // The rules are no longer marked as stale, so the next loading keeps the settings just built.
    const auto newSettings = persistence().getSettings();
    game.enterMachine("000");
    EXPECT_EQ(persistence().getSettings(), newSettings);
}

TEST(SlotsFlowTest, AReloadAtTheLoginBuildsEachManagerOnce) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOGIN);
    game.flow().markRulesDirty();
    game.enterMachine("000");
    // Building the profile asks the server for it, so a single request stands for a single build,
    // despite the reload.
    EXPECT_EQ(game.tasks().count(SERVER_PROFILE_REQUEST), 1);
}

TEST(SlotsFlowTest, OldDevicesGetSmallArtAndNoBigWin) {
    for (const bool old : {false, true}) {
        // The screen is the same size in both rounds, so only the device's name decides.
        StubGame game({.width = 960, .height = 640, .prepare = [old](GameDriver& driver) {
                           driver.desktop().systemName = old ? "iPod4,1" : "Linux";
                       }});
        game.enterLobby();
        EXPECT_EQ(CResourceMng::getInstance().getResolutionExtension(), old ? "" : "_HD");
        EXPECT_THAT(FlowResources::machine(*findDef<MachineDefinition>("000")),
                    Contains(ResourceConstants::GROUP_BIG_WIN).Times(old ? 0 : 1));
    }
}

TEST(SlotsFlowTest, GroupsAreUnloadedUnlessTheBuildKeepsThem) {
    StubGame game;
    game.enterLobby();
    // The order matters: the first round has to leave the group loaded, or the second would have
    // nothing to unload.
    for (const bool unload : {false, true}) {
        Config::UNLOAD = unload;
        FlowResources::unload({"popups"});
        EXPECT_EQ(CResourceMng::getInstance().isGroupLoaded("popups"), !unload);
    }
}

TEST(SlotsFlowTest, AMachineLeftKeepsNoneOfItsFilesInMemory) {
    StubGame game;
    game.enterLobby();
    const CResourceMng& resources = CResourceMng::getInstance();
    // Taken before any machine is entered, so a file that either machine leaves behind shows as a
    // difference.
    const int heldInTheLobby = resources.heldFileCount();
    // The first one's bonus game has pages that come as files, to be decoded when first drawn; both have layouts.
    for (const char* sku : {"004", "000"}) {
        game.enterMachine(sku);
        game.goTo(SlotsFlow::STATE_MENU);
        EXPECT_EQ(resources.heldFileCount(), heldInTheLobby) << sku;
    }
}

TEST(SlotsFlowTest, TheRegionalEditionAndAHostPageSwitchFeatures) {
    {
        StubGame game({.prepare = [](GameDriver&) { Config::APP_ID += "uk"; }});
        EXPECT_FALSE(Config::FLAG_USE_LIKE_BUTTON || Config::FLAG_USE_SOCIAL_PLATFORM || Config::FLAG_USE_FRIENDS);
    }
    // No StubGame here: the flow is created directly with the values of the host page, which come
    // as text, "false" included.
    const Driver driver;
    Config::BROWSER = true;
    const ValueMap page{{"showLike", "false"}, {"showNativePlatformPurchase", "true"}};
    create<SlotsFlow>(page);
    EXPECT_FALSE(Config::FLAG_USE_LIKE_BUTTON || Config::FLAG_SHOW_GAME_SHOP || Config::FLAG_USE_SCRATCH_CARDS);
    EXPECT_TRUE(Config::FLAG_USE_SOCIAL_PLATFORM && Config::FLAG_ALLOW_EARLY_UNLOCK);
    // Set by hand above and global, so it would carry over into the tests that follow.
    Config::reset();
}

TEST(SlotsFlowTest, ShowsOneInterstitialWhenAdvertsAreOn) {
    struct CountingAdverts : Adverts {
        void startSession(const std::string&, const std::string&) override {}
        void showInterstitial() override { ++shown; }
        int shown = 0;
    };
    const auto adverts = std::make_shared<CountingAdverts>();
    StubGame game({.prepare = [&](GameDriver&) {
        Config::USE_CHART_BOOSTER = true;
        // The factory hands out the instance that the test holds, so its count can be read at the
        // end.
        Factories::getInstance().adverts = [&] { return adverts; };
    }});
    game.enterMachine("000");
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_EQ(adverts->shown, 1);
}

TEST(SlotsFlowTest, ASlowFrameRateClearsTheQualityFlagOnce) {
    StubGame game;
    game.enterLobby();
    game.tasks().clear();
    game.wait(6);
    EXPECT_TRUE(game.player().highQuality());
    // Fifty frames of 0.1 seconds make five seconds at ten frames a second. The flag must change
    // once, not again with each further slow frame.
    for (int frame = 0; frame < 50; ++frame)
        game.skip(0.1);
    EXPECT_THAT(game.tasks().payloads(PROFILE_FLAG_CHANGE), ElementsAre(Value(ValueMap{{"quality", false}})));
}

TEST(SlotsFlowTest, TheServerDateIsTheDeviceClockPlusAnOffset) {
    TestRuntime runtime({.wallMs = 1000});
    persistence().setServerLoginTime(5000);
    // The offset is 5000 - 1000 = 4000 ms. A second later the device shows 2000, and the server's
    // date is 2000 + 4000 = 6000.
    runtime.skip(1);
    EXPECT_EQ(persistence().getServerDate(), 6000);
    // A login time that is no number gives no offset, which leaves the device's own 2000 and keeps
    // NaN out of later dates.
    persistence().setServerLoginTime(NOT_A_NUMBER);
    EXPECT_EQ(persistence().getServerDate(), 2000);
}

} // namespace
} // namespace vespry
