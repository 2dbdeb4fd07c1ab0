/*
 * Checks the friends list, the profile popup and the invitation popup in a lobby with a simulated
 * server. Friends arrive as messages, the list ranks them into rows that are reused while
 * scrolling, and the profile popup shows figures from the player and the facade. The tests feed in
 * answers, drag and tap, then read the texts on the screen. One test lets an answer arrive after a
 * change of account, and the last one replaces the web page with a recorder.
 */
#include "SocialLobby.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "server/accounts/Player.h"
#include "services/page/HostPage.h"
#include "services/social/LocalSocialSdk.h"
#include "slots/flow/PopupTabs.h"
#include "slots/online/connector/ExternalConnectorOnline.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/social/Portrait.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::HasSubstr;

// Compares textures and not file names: a portrait counts as empty when its image uses the common
// placeholder texture.
bool showsPlaceholder(const SocialLobby& game, const std::string& row) {
    return game.get<Portrait>(row + "/portrait")->getImage()->texture() ==
           CResourceMng::getInstance().getTexture("user_img", "common");
}

TEST(FriendsList, RanksScrollsAndInvites) {
    SocialLobby game({.coins = 1500, .level = 15});
    game.openSocial();
    game.turnToTab(SocialTab::FRIENDS);
    const std::string me = "friend_" + game.player().getID();
    // Amara has the higher figure and leads the player, whose own row has no button.
    EXPECT_EQ(game.text("friend_amara/text_number"), "1");
    EXPECT_EQ(game.text("friend_amara/text_value"), "4.82M");
    EXPECT_EQ(game.text(me + "/text_number"), "2");
    EXPECT_EQ(game.text(me + "/text_experience_value"), "15");
    EXPECT_FALSE(game.isShown(me + "/btn_social_l"));
    EXPECT_FALSE(showsPlaceholder(game, "friend_amara"));

    game.dragList(-140);
    game.dragList(-140);
    EXPECT_EQ(game.text("friend_hugo/btn_social_l"), "Add");
    EXPECT_FALSE(game.isShown("friend_hugo/icon_star"));
    game.tap("friend_hugo/btn_social_l");
    game.answerDialog("btn_accept");
    // Adding a friend goes through a dialog; once it is accepted the game must be free again and
    // the button spent.
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(game.get<CButtonExtended>("friend_hugo/btn_social_l")->enabled());

    game.tap("btn_invite_friends");
    // Luca alone is picked in the dialog, so his button is disabled in the list while Keiko's can
    // still be used.
    game.answerDialog("btn_accept", "luca");
    for (int i = 0; i < 3; ++i)
        game.dragList(-140);
    // The list names at least five people, yet there are four portraits, because rows are reused
    // as it scrolls.
    EXPECT_EQ(game.findAll("FriendsTab/portrait").size(), 4u);
    EXPECT_TRUE(game.canTap("friend_keiko/btn_social_l"));
    EXPECT_TRUE(game.get<CButtonExtended>("friend_keiko/btn_social_l")->enabled());
    EXPECT_FALSE(game.get<CButtonExtended>("friend_luca/btn_social_l")->enabled());

    // As many drags back as went down, which must end with the first row exactly at the top.
    for (int i = 0; i < 5; ++i)
        game.dragList(140);
    EXPECT_EQ(game.get("friend_amara")->parent()->y(), 0);
}

TEST(FriendsList, IsRebuiltForNewFriendsAndARecycledRowDropsTheOldPicture) {
    SocialLobby game;
    game.openSocial();
    game.turnToTab(SocialTab::FRIENDS);
    // The list has been shown once and is closed when the strangers arrive, so the next opening
    // has to build it anew.
    game.goBack();
    ValueList strangers;
    // Strangers with even numbers have a picture address that yields no picture, those with odd
    // numbers have none. Rows s4 and s5 cover both cases, and neither may show the picture of the
    // row's earlier user.
    for (int i = 0; i < 12; ++i)
        strangers.push_back(
            SocialLobby::person("s" + std::to_string(i), "Stranger", 0, i % 2 ? "" : Config::SERVER_URL + "gone"));
    game.receiveFriends("nonPlayingFriends", strangers);

    game.openSocial();
    for (int i = 0; i < 8; ++i)
        game.dragList(-140);
    // Three of the nine places were taken already.
    EXPECT_TRUE(game.canTap("friend_s5/btn_social_l"));
    // Six places were left, for s0 to s5, so s6 is the first one dropped.
    EXPECT_FALSE(game.isShown("friend_s6"));
    EXPECT_TRUE(showsPlaceholder(game, "friend_s4"));
    EXPECT_TRUE(showsPlaceholder(game, "friend_s5"));

    // This answer comes while the list is open and scrolled down. The new friend takes rank 1 and
    // the list is back at its top; the long name is cut to 16 characters and three dots.
    game.receiveFriends("confirmed", {SocialLobby::person("top", "Wolfeschlegelsteinhausen Sr", 1e9)});
    EXPECT_EQ(game.text("friend_top/text_name"), "Wolfeschlegelste...");
    EXPECT_EQ(game.text("friend_top/text_number"), "1");
    EXPECT_EQ(game.get("friend_top")->parent()->y(), 0);
}

TEST(ProfilePopup, ShowsTheFiguresOfEachOpeningAndOfEachAnswer) {
    SocialLobby game({.coins = 1'234'567, .level = 3});
    // The answer names the player itself among the friends, and the number of friends below has to
    // hold with that entry.
    game.receiveFriends("confirmed", {SocialLobby::person(game.player().getID(), "Myself")});
    game.openProfile();
    EXPECT_EQ(game.text("text_coins_balance_value"), "1,234,567");
    EXPECT_EQ(game.text("text_friends_value"), "4");
    EXPECT_EQ(game.text("text_level_value"), "3 / " + game.player().getStatus());
    EXPECT_THAT(game.text("text_xp_value"), testing::MatchesRegex("[0-9,]+ / [0-9,]+"));

    game.player().setXP(999'999, false);
    // The popup is open here, so it must take the new figure from this message and not from a new
    // opening.
    game.send(SERVER_PROFILE_PROCESSED, {});
    EXPECT_EQ(game.text("text_total_wins_value"), "999,999");
    game.goBack();

    const auto experienceAt = [&](double xp) {
        // The qualified name calls the reader of the base class directly, past any override in the
        // player's own class, and the map carries nothing but the experience.
        game.player().Profile::readJson(ValueMap{{"xp", xp}});
        game.send(SERVER_PROFILE_PROCESSED, {});
        return game.text("text_xp_value");
    };
    game.player().setCoins(5);
    game.openProfile();
    EXPECT_EQ(game.text("text_coins_balance_value"), "5");
    // In short form 999,999 is 999.999 thousand and rounds to 1,000K; it does not move up to 1M.
    EXPECT_THAT(experienceAt(999'999), testing::MatchesRegex("1,000K / [0-9.]+M"));
    EXPECT_EQ(experienceAt(2e12), "2T"); // There is no next level.
}

/// The most coins ever held are never fewer than the coins held now, also once the balance outgrows the figure that
/// the server gave at login.
TEST(ProfilePopup, TheMostCoinsKeepUpWithTheBalance) {
    SocialLobby game({.coins = 50'000, .editPlayer = [](server::Player& player) { player.maxCoins = 80'000; }});
    game.openProfile();
    EXPECT_EQ(game.text("text_max_coins_balance_value"), "80,000");
    game.goBack();

    // 50,000 + 40,000 = 90,000 passes the 80,000 from login, so the highest balance has to follow
    // the current one.
    game.player().addCoins(40'000);
    game.openProfile();
    EXPECT_EQ(game.text("text_coins_balance_value"), "90,000");
    EXPECT_EQ(game.text("text_max_coins_balance_value"), "90,000");
}

// The friends that a lobby asked for come late, after the player has changed accounts: they are the old account's, and
// the new account's lobby, its profile, its daily bonus and the machines that friends unlock, keeps to the friends of
// its own answer. A guest has none; the social account has its neighbours.
TEST(FriendsList, ALateAnswerStaysWithTheAccountThatAskedForIt) {
    constexpr double LATE_MS = 8000;
    for (const auto from : {LobbyWalk::Account::SOCIAL, LobbyWalk::Account::GUEST}) {
        const bool toGuest = from == LobbyWalk::Account::SOCIAL;
        SCOPED_TRACE(toGuest ? "disconnected" : "connected");
        // Holds back the first answer about neighbours, the one asked for by the account that logs
        // in first; the later account's answer comes at the usual time.
        GameDriver game(LobbyWalk::skippingGreetings(
            {.prepare = [](GameDriver& game) { game.network().delayNextReply("getNeighbourInfo", LATE_MS); }}));
        LobbyWalk::logIn(game, from);
        LobbyWalk::changeAccount(game);
        ASSERT_EQ(game.tasks().count(SERVER_FRIENDS_RECEIVED), 1) << "the old account's answer is still to come";
        const PersistenceFacade& facade = PersistenceFacade::getInstance();
        // Taken after the new account's own answer and before the late one, so any change to it
        // must come from the late one. It is zero for the guest and above zero for the social
        // account.
        const int neighbours = facade.getNeighboursCount();
        EXPECT_EQ(neighbours > 0, !toGuest);

        game.wait(LATE_MS / 1000);
        // Makes sure that the held answer has really arrived; without this the equal numbers below
        // could just mean that it was still on its way.
        ASSERT_EQ(game.network().pending(), 0u);
        EXPECT_EQ(facade.getNeighboursCount(), neighbours);
        EXPECT_EQ(facade.getProfilesCount(Profile::TYPE_NEIGHBOUR), neighbours);
        game.tap("btn_profile");
        game.waitForPopup(SlotsComponentName::POPUP_PROFILE);
        EXPECT_EQ(game.text("text_friends_value"), std::to_string(neighbours));
    }
}

// Stands in for the web page. It keeps the arguments of the latest call alone, so they must be
// read before the next one, and it drops callbacks, so the game never hears from the page.
class RecordingPage : public HostPage {
public:
    void call(std::string_view, const std::vector<std::string>& arguments) override { last = arguments; }
    void addCallback(const Lifetime&, std::string_view, Function) override {}

    std::vector<std::string> last;
};

TEST(InvitePopup, HandsItsInvitationsToThePageAndPausesAnIdleGame) {
    const auto page = std::make_shared<RecordingPage>();
    // The factory is replaced in the prepare step, ahead of the login, so that the connector is
    // created with the recording page.
    SocialLobby game({.prepare = [&](GameDriver&) {
        Factories::getInstance().connectorOnline = [page] {
            const auto sdk = std::make_shared<LocalSocialSdk>(Config::SERVER_URL, std::make_shared<SimulatedDialogs>());
            return create<ExternalConnectorOnline>(flashVars(), sdk, page);
        };
    }});
    Config::BROWSER = true;
    // Opens the popup, presses one button and returns the pause and full-screen messages in the
    // order they were sent. The record is cleared first, so each result belongs to one opening.
    const auto answer = [&](bool idle, const std::string& button) {
        game.tasks().clear();
        game.send(ACTION_OPEN_POPUP_INVITE_FRIENDS, {{"inactivityMode", idle}});
        game.wait(1);
        game.tapAndWait(button);
        EXPECT_FALSE(game.isShown("area_speech"));
        return game.tasks().orderOf({APPLICATION_PAUSE, REMOVE_FULL_SCREEN, APPLICATION_UNPAUSE});
    };

    // Opened for an idle player, the popup pauses the game and resumes it afterwards. Opened
    // otherwise, it leaves the game running and sends the message to leave full screen when a
    // social button is used.
    EXPECT_EQ(answer(true, "btn_social"), (TaskList{APPLICATION_PAUSE, APPLICATION_UNPAUSE}));
    ASSERT_EQ(page->last.size(), 2u);
    EXPECT_EQ(page->last[0], "inviteFriend");
    EXPECT_THAT(page->last[1], testing::AllOf(HasSubstr("jonas"), HasSubstr("keiko"), HasSubstr("luca"),
                                              HasSubstr("popup inactivity 2")));
    // The tracked value is the number of people invited: Jonas, Keiko and Luca.
    EXPECT_EQ(game.tasks().last(TRACK)["params"]["value"].toInt(), 3);

    EXPECT_EQ(answer(false, "btn_social_xl"), TaskList{REMOVE_FULL_SCREEN});
    EXPECT_EQ(page->last[0], "open");
    EXPECT_EQ(game.tasks().last(TRACK)["product"].toText(), "popup session start 1");
    EXPECT_EQ(answer(true, "btn_close"), (TaskList{APPLICATION_PAUSE, APPLICATION_UNPAUSE}));

    // Once all three are pending nobody is left to invite, so the same button tracks a value of 0.
    for (const char* id : {"jonas", "keiko", "luca"})
        PersistenceFacade::getInstance().changeProfileType(id, Profile::TYPE_PENDING);
    EXPECT_EQ(answer(false, "btn_social"), TaskList{REMOVE_FULL_SCREEN});
    EXPECT_EQ(game.tasks().last(TRACK)["params"]["value"].toInt(), 0);
}

} // namespace
} // namespace vespry
