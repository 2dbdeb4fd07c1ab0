/*
 * Plays social logins, changes of account and the simulated network's dialogs against the local
 * server, with tasks in place of the login screen and the preferences. A change of account takes a
 * fixed order: connect or disconnect the service, log out of the server, log in again; the helpers
 * wait for the answer to each step before the next. The tests tell accounts apart by the player's
 * ID and coins, and count requests to see what the server was asked. The last test stops at the
 * login and drives an SDK object of its own, which keeps its login in the game's key store.
 */
#include "ScreenlessGame.h"
#include "core/config/Config.h"
#include "core/net/platform/Platform.h"
#include "services/social/LocalSocialSdk.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// Takes the steps that the login screen and the preferences take.
class SocialGame : public ScreenlessGame {
public:
    using ScreenlessGame::ScreenlessGame;

    // The extra second lets the dialog settle before it is tapped or photographed.
    void awaitDialog(const std::string& shot = "") {
        waitFor(SimulatedDialogs::NAME);
        wait(1);
        if (!shot.empty())
            saveScreenshot("service_" + shot);
    }

    // The button is looked for inside the dialog, since other popups may have one of the same
    // name.
    void answerDialog(const std::string& button, const std::string& shot = "") {
        awaitDialog(shot);
        tap("ServiceDialog/" + button);
        waitUntilGone(SimulatedDialogs::NAME);
    }

    // Shows no dialog, so it succeeds only if an earlier login is remembered.
    bool connectSilently() {
        waitForState(SlotsFlow::STATE_LOGIN);
        send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}, {"silent", true}});
        return waitForTask(PLATFORM_CONNECT_RESPONSE)["connected"].truthy();
    }

    void logIn() {
        send(SERVER_LOG_IN);
        // After a logout the flow may still be in the menu. Waiting for the loading first keeps
        // the old menu from passing as the new one.
        waitForState(SlotsFlow::STATE_LOADING);
        waitForState(SlotsFlow::STATE_MENU);
        wait(1);
    }

    void switchToSocial(const std::string& shot = "") {
        send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}});
        answerDialog("btn_accept", shot);
        // A failed assertion leaves just this helper, not the test that called it, and the account
        // is then not changed.
        ASSERT_TRUE(waitForTask(PLATFORM_CONNECT_RESPONSE)["connected"].truthy());
        changeAccount();
    }

    void switchToGuest() {
        send(PLATFORM_DISCONNECT, {{"service", Platform::FACEBOOK}});
        waitForTask(PLATFORM_DISCONNECT_RESPONSE);
        // With the social service gone, the device's own account has to be connected before the
        // server can be entered again.
        send(PLATFORM_CONNECT, {{"service", Platform::IOS}, {"connect", true}});
        waitForTask(PLATFORM_CONNECT_RESPONSE);
        changeAccount();
    }

    bool isSocial() const {
        return PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(Platform::FACEBOOK);
    }

private:
    // Connecting a service doesn't change the player by itself; the new account comes with a new
    // server login.
    void changeAccount() {
        send(SERVER_LOG_OUT);
        waitForTask(SERVER_LOG_OUT_RESPONSE);
        logIn();
    }
};

TEST(SocialLogin, AGuestsAccountIsMappedAndTheLoginIsRememberedUntilTheLogout) {
    // The directory outlives the three games that use it one after another, so each of them is a
    // restart on the same data.
    const TempDirectory storage;
    std::string account;
    {
        const LogCapture log;
        SocialGame game({.debug = true, .dataDir = storage.path(), .coins = 777});
        EXPECT_FALSE(game.connectSilently());
        game.enterLobby();
        account = game.player().getID();

        game.send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}});
        game.answerDialog("btn_cancel");
        EXPECT_EQ(game.waitForTask(PLATFORM_CONNECT_RESPONSE)["connected"], false);
        // A cancelled dialog must not have signed anyone up.
        EXPECT_TRUE(game.network().requestsTo("social/signup").empty());

        game.switchToSocial("login");
        // The guest's account is mapped to the social user, so the ID stays the same.
        EXPECT_EQ(game.network().requestsTo("api/mapping/add").size(), 1u);
        EXPECT_EQ(game.player().getID(), account);
        EXPECT_EQ(PersistenceFacade::getInstance().getNeighboursCount(), 4);
        // The secrets must be in the store, or value() would fail, but must not appear in the log.
        for (const char* secret : {"social.token", "social.secret"})
            EXPECT_FALSE(log.contains(game.runtime().keyStore().get(secret).value())) << secret;
    }
    {
        // New accounts of this run begin with 5 coins. The 777 therefore show the account of the
        // first run, and the 5 after the switch a guest of its own.
        SocialGame game({.dataDir = storage.path(), .coins = 5});
        ASSERT_TRUE(game.connectSilently());
        game.logIn();
        EXPECT_EQ(game.player().getCoins(), 777);

        game.switchToGuest();
        EXPECT_FALSE(game.isSocial());
        EXPECT_EQ(game.player().getCoins(), 5);
    }
    // The disconnect of the second run has made the device forget the login.
    SocialGame game({.dataDir = storage.path()});
    EXPECT_FALSE(game.connectSilently());
}

TEST(SocialLogin, AGuestsProgressIsTransferredOnlyToASocialAccountThatWasNeverPlayed) {
    SocialGame game({.coins = 100});
    game.enterLobby();
    game.switchToSocial();
    const std::string socialAccount = game.player().getID();
    // Gives the guest some progress on the server, returns to the social account and tells the
    // coins found there.
    const auto playAsGuestAndReturn = [&](int coins) {
        game.switchToGuest();
        game.controls().editPlayer([coins](server::Player& player) {
            player.coins = coins;
            player.xp = 50;
            player.totalSpins = 3;
        });
        game.switchToSocial();
        EXPECT_EQ(game.player().getID(), socialAccount);
        return game.player().getCoins();
    };
    // Makes the social account, which is the current one here, count as never played.
    game.controls().editPlayer([](server::Player& player) { player.tutorialCompleted = false; });

    // The first return brings the guest's 4200 coins over. By the second the social account has
    // progress of its own, so the 9 coins are not taken.
    EXPECT_EQ(playAsGuestAndReturn(4200), 4200);
    EXPECT_EQ(playAsGuestAndReturn(9), 4200);
    // The transfer is asked for both times, so it is the server that turns the second one down.
    EXPECT_EQ(game.network().requestsTo("vespry/transfer").size(), 2u);
    EXPECT_EQ(game.network().requestsTo("social/signup").size(), 1u);
}

// The form logs in whomever it holds, as a player who types in another user's name and secret; an empty one signs a
// new user up, whose account the guest's becomes.
TEST(SocialLogin, TheLoginFormLogsInTheUserTypedIntoIt) {
    SocialGame game({.coins = 100});
    game.enterLobby();
    game.switchToSocial();
    const auto first = LocalSocialSdk::userInLoginForm();
    ASSERT_TRUE(first);
    const std::string firstAccount = game.player().getID();

    game.switchToGuest();
    // An empty form makes the next login sign up a new user, who gets the account of the current
    // guest.
    LocalSocialSdk::fillInLoginForm(std::nullopt);
    game.switchToSocial();
    ASSERT_TRUE(game.isSocial());
    EXPECT_NE(LocalSocialSdk::userInLoginForm()->uid, first->uid);
    EXPECT_NE(game.player().getID(), firstAccount);

    game.switchToGuest();
    LocalSocialSdk::fillInLoginForm(first);
    game.switchToSocial();
    EXPECT_EQ(game.player().getID(), firstAccount);
    // Three logins but two signups: the last one found the first user again.
    EXPECT_EQ(game.network().requestsTo("social/signup").size(), 2u);
}

TEST(SocialDialogs, RequestsPostsAndLikesReachTheSimulatedNetwork) {
    SocialGame game({.language = "de"});
    game.enterLobby();
    game.send(SERVER_FAN_REQUEST);
    game.answerDialog("btn_accept", "guest");
    // A guest's like counts for nothing, so the list of pages stays empty.
    EXPECT_TRUE(game.waitForTask(SERVER_ISFAN_RECEIVED)["data"].list().empty());
    game.switchToSocial();

    game.send(SERVER_FAN_REQUEST);
    game.answerDialog("btn_accept", "like");
    game.waitForTask(SERVER_ISFAN_RECEIVED);
    EXPECT_TRUE(PersistenceFacade::getInstance().getIsFan());

    game.send(SOCIAL_INVITE_FRIENDS);
    game.awaitDialog();
    EXPECT_TRUE(game.showsText("Simuliert"));
    EXPECT_FALSE(game.isShown("person_amara")) << "she plays already";
    // Accepting with nobody chosen must leave the dialog open, or the taps below would find no
    // one.
    game.tap("btn_accept");
    // The second tap on the same person takes the choice back, so one invitation remains.
    for (const char* person : {"person_jonas", "person_luca", "person_jonas"})
        game.tap(person);
    game.answerDialog("btn_accept", "invite");
    EXPECT_EQ(game.waitForTask(SOCIAL_INVITE_FRIENDS_RESPONSE)["uids"], Value(ValueList{"luca"}));

    // The whitelist limits who is offered.
    game.send(SOCIAL_REQUEST_GIFT_SEND, {{"sku", "gift_mystery_01"}, {"whitelist", ValueList{"amara", "bruno"}}});
    game.awaitDialog();
    EXPECT_FALSE(game.isShown("person_chiyo"));
    game.tap("person_bruno");
    game.answerDialog("btn_cancel");
    // A cancelled gift must still lift the screen lock, and sends nothing although someone was
    // chosen.
    game.waitForTask(SCREEN_LOCK_HIDE);
    EXPECT_TRUE(game.network().requestsTo("api/gift/send").empty());

    game.send(FEED_PUBLISH, {{"feedSKU", "levelUp"},
                             {"title", "Level 12!"},
                             {"text", "I have just reached a new level in Vespry. Come and spin with me!"},
                             {"imageURL", Config::SERVER_URL + "social/graph/amara/picture"}});
    game.answerDialog("btn_accept", "feed");
    game.wait(0.5);
    EXPECT_EQ(game.network().requestsTo("social/dialog/feed").size(), 1u);
}

TEST(LocalSocialSdk, EachOperationAnswersOnceInALaterFrameWhateverTheNetworkDoes) {
    SocialGame game;
    game.waitForState(SlotsFlow::STATE_LOGIN);
    LocalSocialSdk sdk(Config::SERVER_URL, std::make_shared<SimulatedDialogs>());
    std::vector<SocialAnswer> answers;
    const auto keep = [&](const SocialAnswer& answer) { answers.push_back(answer); };
    // Expects no answer yet, which proves that the callback didn't run inside the call, then
    // exactly one half a second later. The list is emptied for the next operation.
    const auto onlyAnswer = [&] {
        EXPECT_TRUE(answers.empty());
        game.wait(0.5);
        EXPECT_EQ(answers.size(), 1u);
        return std::exchange(answers, {}).at(0);
    };
    const auto init = [&] {
        sdk.init(game.lifetime(), "", keep);
        return onlyAnswer();
    };
    const auto logIn = [&] {
        sdk.login(game.lifetime(), {}, keep);
        game.answerDialog("btn_accept");
        return onlyAnswer();
    };

    EXPECT_FALSE(init().ok());
    const Value user = logIn().value["uid"];

    game.localServer().stopListening();
    EXPECT_EQ(init().outcome, SocialAnswer::Outcome::NO_CONNECTION);
    EXPECT_EQ(logIn().outcome, SocialAnswer::Outcome::NO_CONNECTION);
    game.localServer().startListening();
    // The server can be reached but answers with a list, which is no usable reply: that has to
    // fail as well.
    game.network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{HttpResponse::answer(200, "[]")}; });
    EXPECT_FALSE(init().ok());
    EXPECT_FALSE(logIn().ok());
    game.network().intercept({});
    // The failed attempts must leave the stored login alone, so the same user comes back.
    EXPECT_EQ(init().value["uid"], user) << "none of that has cost the login";

    sdk.showDialog(game.lifetime(), SocialSdk::Dialog::APP_REQUEST, ValueMap{{"message", "Come and play!"}}, keep);
    game.awaitDialog();
    game.tap("person_indira");
    game.answerDialog("btn_accept", "everybody");
    EXPECT_EQ(onlyAnswer().value["to[0]"], "indira");

    // Closing the page from the code must not call the callback, which would fail the test.
    sdk.openPage(game.lifetime(), "like.jsp", [](const std::string&) { ADD_FAILURE() << "the page was closed"; });
    game.awaitDialog();
    sdk.closePage();
    game.waitUntilGone(SimulatedDialogs::NAME);

    // A token that the server doesn't know is told apart from other failures by its code.
    game.runtime().keyStore().set("social.token", "void");
    EXPECT_EQ(init().value["error"]["code"], SocialSdk::ERROR_STALE_LOGIN);
    sdk.logout(game.lifetime(), "", keep);
    EXPECT_TRUE(onlyAnswer().ok());
    // The logout ends the login but leaves the user in the form, so the same one comes back.
    EXPECT_EQ(logIn().value["uid"], user);
}

} // namespace
} // namespace vespry
