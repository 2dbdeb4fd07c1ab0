/*
 * Sends the messages that a server, a profile or a timer would send, and checks which popups the
 * flow makes, in which order, and where their buttons lead. The fixture starts in the lobby with
 * an empty task record and reads the popups that the stub game keeps. Two tests stand apart from
 * the fixture: one plays the game with its real loading of art, and one starts without a
 * connection.
 */
#include "core/config/Config.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfileMng.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/SettingsDef.h"
#include "support/game/StubGame.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::ElementsAre;
using testing::IsEmpty;

struct FlowPopupsTest : testing::Test {
    FlowPopupsTest() {
        game.enterLobby();
        game.tasks().clear();
    }

    // The text is what makes a logout a forced one: the same type without a text opens no popup.
    void forceLogout(int type) { game.send(SERVER_LOG_OUT_RESPONSE, {{"type", type}, {"text", "Why"}}); }
    // Arms the timer anew with 2 seconds, so a shorter wait must show nothing and a longer one
    // lets it run out.
    void idleFor(double seconds) {
        game.send(APPLICATION_CREATE_INACTIVITY_TIMER, {{"inactivityInterval", 2}});
        game.wait(seconds);
    }
    // Lists every popup made so far, closed ones too, so a second warning shows up as a second
    // entry.
    std::vector<std::string> made() const {
        std::vector<std::string> kinds;
        for (const auto& popup : game.popups)
            kinds.push_back(popup.kind);
        return kinds;
    }

    StubGame game;
};

TEST_F(FlowPopupsTest, ReloadLocksTheScreenUntilTheNewLoginBringsNewRules) {
    const auto oldSettings = PersistenceFacade::getInstance().getSettings();
    game.send(SERVER_LOG_OUT_RESPONSE, {{"type", 0}});
    EXPECT_THAT(made(), IsEmpty()) << "a plain logout";
    forceLogout(0);
    game.wait(1);
    // This arrives while the first popup is open and must neither add another nor change its text.
    forceLogout(4);
    ASSERT_THAT(made(), ElementsAre("icon_warning"));
    EXPECT_EQ(game.popups[0].content.text, "Why");

    game.tasks().clear();
    game.acceptWarning();
    game.wait(1);
    // Stands in for the server's answer to the retry, which the lock is waiting for.
    game.send(SERVER_LOG_IN_RESPONSE);
    const TaskList expected{SCREEN_LOCK_SHOW, SERVER_LOG_IN_RETRY, SCREEN_LOCK_HIDE, FLOW_CHANGE_STATE,
                            POPUP_REMOVE_ENQUEUED};
    // Picks only these tasks out of the record, so others sent in between do not matter.
    EXPECT_EQ(game.tasks().orderOf(
                  {SCREEN_LOCK_SHOW, SERVER_LOG_IN_RETRY, SCREEN_LOCK_HIDE, FLOW_CHANGE_STATE, POPUP_REMOVE_ENQUEUED}),
              expected);
    game.waitForTask(FLOW_LOADING_END);
    EXPECT_FALSE(game.popups[0].popup->isOpen());
    EXPECT_NE(PersistenceFacade::getInstance().getSettings(), oldSettings);
}

TEST_F(FlowPopupsTest, AFailedRetryOpensAFreshPopupAndLiftsTheLock) {
    forceLogout(0);
    game.wait(1);
    game.acceptWarning();
    // Comes after the popup was accepted, so it is the answer to the retry and gets a popup of its
    // own, unlike a logout that finds the first one still open.
    forceLogout(3);
    game.wait(1);
    ASSERT_THAT(made(), ElementsAre("icon_warning", "icon_warning"));
    EXPECT_EQ(game.popups[1].popup->getState(), CPopup::STATE_OPENED);
    EXPECT_EQ(game.tasks().orderOf({SCREEN_LOCK_SHOW, SCREEN_LOCK_HIDE}).back(), SCREEN_LOCK_HIDE);
}

TEST_F(FlowPopupsTest, WithoutAServerReloadGoesStraightToTheLobby) {
    Config::COMMUNICATION_WITH_SERVER = false;
    forceLogout(0);
    game.wait(1);
    game.acceptWarning();
    game.waitForTask(FLOW_LOADING_END);
    EXPECT_EQ(game.tasks().count(SERVER_LOG_IN_RETRY), 0);
}

TEST_F(FlowPopupsTest, AVersionErrorOpensOverAnyOtherAndLeadsToTheStore) {
    forceLogout(0);
    game.wait(1);
    // The warning below has not been answered, yet this one must not wait for it.
    game.send(SERVER_LOG_OUT_RESPONSE, {{"type", 1}, {"text", "Old"}, {"title", "Too old"}});
    game.wait(1);
    ASSERT_THAT(made(), ElementsAre("icon_warning", "icon_update"));
    EXPECT_TRUE(game.showsText("Too old"));
    game.acceptWarning();
    // The popup stays open after leading to the store, so it can be accepted once more, now for
    // the other platform's address.
    Config::PLATFORM = "ios";
    game.acceptWarning();
    EXPECT_THAT(game.desktop().openedAddresses,
                ElementsAre(Config::STORE_URL_ANDROID, Config::STORE_URL_APPLE + Config::APP_ID_APPLE));
    EXPECT_TRUE(game.popups[1].popup->isOpen());
}

TEST_F(FlowPopupsTest, ProfileNewsWaitTheirTurnAndAMergeDoesNot) {
    game.send(PROFILE_XP_LEVEL_UP);
    game.send(PROFILE_MACHINE_UNLOCKED);
    game.send(SERVER_MERGE_ACCOUNTS_REQUEST, {{"accounts", ValueList{}}});
    game.send(ACTION_OPEN_POPUP_INVITE_FRIENDS);
    Config::BROWSER = true;
    game.send(ACTION_OPEN_POPUP_INVITE_FRIENDS, {{"inactivityMode", true}});

    // Five messages make four popups: the two requests for an invitation yield one between them.
    EXPECT_THAT(made(), ElementsAre("levelUp", "machineUnlocked", "mergeAccounts", "inviteFriends"));
    std::vector<bool> stacked;
    for (const Value& request : game.tasks().payloads(ENQUEUE_POPUP))
        stacked.push_back(request["stack"].truthy());
    // The level and the machine queue up behind what is open, while the merge and the invitation
    // are stacked on top.
    EXPECT_THAT(stacked, ElementsAre(false, false, true, true));
}

TEST_F(FlowPopupsTest, TheIdlePopupPausesTheGameUntilItLeadsToTheShop) {
    idleFor(1.5);
    game.tap(Point{5, 5});
    game.wait(1.5);
    // 4.5 seconds pass in all, but the tap and the key each start the 2 seconds again, so no
    // stretch is long enough.
    game.pressKey('A');
    game.wait(1.5);
    EXPECT_THAT(made(), IsEmpty());

    // Long enough for several intervals, yet one popup is expected, as the game is paused beneath
    // it.
    game.wait(10);
    ASSERT_THAT(made(), ElementsAre("icon_max_powerups"));
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_PAUSED);
    game.acceptWarning();
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], 1);
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(3);
    EXPECT_EQ(made().size(), 2u) << "resuming arms the timer again";
}

TEST_F(FlowPopupsTest, IdlenessShowsNothingInTheTutorialOrWithFriendsToInvite) {
    game.player().mTutorialComplete = false;
    idleFor(3);
    game.player().mTutorialComplete = true;
    // With somebody to invite, idleness asks for the invitation instead of the shop, and only once
    // in ten seconds.
    game.component<ProfileMng>("ProfileMng").addProfile(ValueMap{{"platformId", "7"}}, Profile::TYPE_NON_PLAYER);
    idleFor(10);
    EXPECT_THAT(made(), IsEmpty());
    EXPECT_EQ(game.tasks().count(ACTION_OPEN_POPUP_INVITE_FRIENDS), 1);
    EXPECT_THROW(game.send(APPLICATION_CREATE_INACTIVITY_TIMER, {{"inactivityInterval", -1}}), std::invalid_argument);
}

TEST(ForcedLogoutTest, ALogoutWhileAReloadBringsTheArtBackWaitsForItsPopup) {
    GameDriver game;
    game.enterLobby();
    game.send(SERVER_LOG_OUT, {{"type", 0}, {"text", "Lost"}});
    game.waitFor("btn_large");
    game.wait(1);
    game.tap("btn_large");
    game.waitForTask(SERVER_LOG_IN_RESPONSE);
    // The Reload's loading phase has forgotten every group and loads them anew.
    ASSERT_FALSE(CResourceMng::getInstance().isGroupLoaded(CResourceConstants::GROUP_POPUPS));
    game.send(SERVER_LOG_OUT_RESPONSE, {{"type", 2}, {"text", "Lost again"}});
    // Both logouts come before the art for popups is loaded. The first is kept until it is there,
    // and the second is dropped.
    game.send(SERVER_LOG_OUT_RESPONSE, {{"type", 2}, {"text", "And again"}});
    EXPECT_TRUE(game.waitUntil([&] { return game.showsText("Lost again"); }));
    EXPECT_FALSE(game.showsText("And again")) << "one connection popup at a time";
}

TEST(LostConnectionTest, IsReportedInASystemAlertAtStart) {
    // The check runs as the game starts, so its answer has to be replaced before that.
    StubGame game({.prepare = [](GameDriver&) {
        Factories::getInstance().testInternetConnection = [](auto answer) { answer(false); };
    }});
    game.step(2);
    ASSERT_EQ(game.desktop().alerts.size(), 1u);
    EXPECT_EQ(game.desktop().alerts[0].title, "Connection error");
}

} // namespace
} // namespace vespry
