/*
 * Plays the social popup's inbox and gift tabs against a simulated server and checks that the
 * game's coins agree with the account the server keeps. A test builds a SocialLobby, which logs in
 * by itself, opens the popup, taps rows by path and then reads the texts on screen, the log of
 * tasks and the requests that the network saw. Interceptors and faults decide when an answer
 * comes, or whether it does, so they are set before the tap that sends the request.
 */
#include "SocialLobby.h"
#include "core/utils/PKStringUtils.h"
#include "slots/flow/PopupTabs.h"
#include "slots/profile/ProfilePlayer.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr double POLL_SECONDS = 180;

TEST(Inbox, RequestsAndGiftsAreAcceptedSkippedAndReturned) {
    SocialLobby game;
    game.openSocial();
    EXPECT_EQ(game.text("request_elsie/text_info"), "Elsie Marlow wants to be your friend in Vespry!");
    // Taken before any row goes, so that a later check can tell how far the gifts moved: two
    // requests leave, and the gift rises by 2 * rowHeight.
    const double giftsTop = game.get("gift_amara")->y();
    const double rowHeight = game.get("request_elsie")->height();

    game.tap("request_farid/btn_large_skip");
    game.tapAndWait("request_farid/btn_large"); // Fading, so deaf.
    EXPECT_EQ(game.tasks().count(SOCIAL_ACCEPT_NEIGHBOUR), 0);
    game.tapAndWait("request_elsie/btn_large");
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(PersistenceFacade::getInstance().getProfile("elsie")->getProfileType(), Profile::TYPE_NEIGHBOUR);
    EXPECT_NEAR(game.get("gift_amara")->y(), giftsTop - 2 * rowHeight, 0.001);
    // Both requests are gone, but the placeholder for an empty list stays away for now; it is
    // there to be tapped after the next poll.
    EXPECT_FALSE(game.isShown("no_requests"));

    const double coins = game.player().getCoins();
    game.tapAndWait("gift_amara/btn_accept");
    EXPECT_GT(game.player().getCoins(), coins);
    // A rise alone would also pass if the gift were counted twice; equality with the server's
    // account rules that out.
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
    const double gained = game.player().getCoins() - coins;
    // Below 1000 a grouped number and a plain one read the same, and the text check would prove
    // nothing about the format.
    ASSERT_GE(gained, 1000) << "a gift large enough to group its digits";
    EXPECT_EQ(game.text("gift_amara/text_info"),
              "You have received " + PKStringUtils::numberFormat(gained) + " coins!");

    game.tapAndWait("gift_bruno/btn_skip");
    // Once the gift is accepted, the same button sends one back, by way of a dialog.
    game.tap("gift_amara/btn_accept");
    game.answerDialog("btn_accept");
    EXPECT_EQ(game.network().requestsTo("api/gift/send").size(), 1u);
    EXPECT_FALSE(game.isLocked());

    // The server has learnt of all four.
    game.skip(POLL_SECONDS);
    game.wait(1);
    // One answer from opening the popup and one from the poll after 180 seconds.
    EXPECT_EQ(game.tasks().count(SOCIAL_RESPONSE_INBOX), 2);
    for (const char* row : {"request_elsie", "request_farid", "gift_amara", "gift_bruno"})
        EXPECT_FALSE(game.isShown(row)) << row;
    game.tap("no_requests/btn_large");
    game.answerDialog("btn_cancel");
    EXPECT_FALSE(game.isLocked());
}

TEST(Inbox, AMysteryGiftsCoinsShowInTheLobbyAsSoonAsItSaysTheyCame) {
    SocialLobby game;
    ASSERT_EQ(PersistenceFacade::getInstance().getProfile("bruno")->getProfileType(), Profile::TYPE_NEIGHBOUR);
    game.openSocial();
    const double coins = game.player().getCoins();
    const std::string said = game.text("gift_bruno/text_info");
    game.tapAndWait("gift_bruno/btn_accept");
    ASSERT_NE(game.text("gift_bruno/text_info"), said) << "the inbox says nothing of the gift";

    const double gained = game.player().getCoins() - coins;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(game.text("gift_bruno/text_info"),
              "You have received " + PKStringUtils::numberFormat(gained) + " coins!");
    const server::Player onServer = game.controls().player();
    // Adding owedCoins lets this pass even when the server has booked coins that it has not yet
    // told. With 500 still owed, this check would hold and the next one fail.
    EXPECT_EQ(game.player().getCoins(), onServer.coins + onServer.owedCoins);
    EXPECT_EQ(onServer.owedCoins, 0) << "the server has not told the balance that the game shows";
    game.goBack();
    EXPECT_EQ(game.text("hud_bar/hudCoinsBalance"), PKStringUtils::numberFormat(game.player().getCoins()));
}

TEST(Inbox, AGiftIsCreditedOnceAndMayBeTriedAgainAfterAFailure) {
    SocialLobby game;
    game.openSocial();
    const double coins = game.player().getCoins();
    // Counts the acceptances sent so far, failed ones included, so the totals run on: 2 after two
    // failures, 3 after the success.
    const auto accepts = [&] { return game.network().requestsTo("api/gift/accept").size(); };

    game.controls().addFault({.route = "api/gift/accept"});
    game.tapAndWait("gift_amara/btn_accept");
    // An empty verdict gives no answer at all, so this request stays open until the game gives up
    // on it.
    game.network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{}; });
    game.tapAndWait("gift_amara/btn_accept");
    EXPECT_EQ(accepts(), 2u);
    game.network().intercept([&](const HttpRequest& request) {
        return TestNetwork::Verdict{game.network().forward(request), 500};
    });
    // Long enough for the game to drop the silent request, so that a new press sends again.
    // Neither failed try may have moved the balance.
    game.skip(45);
    game.wait(1);
    EXPECT_EQ(game.player().getCoins(), coins);

    // Two quick presses fall within the 500 ms that the answer takes, and the same requestId is
    // then sent once more by hand. Together they may cause only one request and one response.
    game.tap("gift_amara/btn_accept");
    game.tapAndWait("gift_amara/btn_accept");
    game.send(SOCIAL_ACCEPT_GIFT,
              {{"sku", "gift_coins_01_01"}, {"requestId", game.tasks().last(SOCIAL_ACCEPT_GIFT)["requestId"]}});
    game.wait(1);
    EXPECT_EQ(accepts(), 3u);
    EXPECT_EQ(game.tasks().count(SOCIAL_ACCEPT_GIFT_RESPONSE), 1);
    EXPECT_GT(game.player().getCoins(), coins);
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);

    // A new layout keeps the acceptance, and shows nothing twice.
    game.skip(POLL_SECONDS);
    game.wait(1);
    EXPECT_EQ(game.tasks().count(SOCIAL_RESPONSE_INBOX), 2);
    EXPECT_EQ(game.text("gift_amara/btn_accept"), "Send back");
    EXPECT_EQ(game.findAll("gift_bruno").size(), 1u);
    EXPECT_EQ(game.findAll("request_elsie").size(), 1u);
}

TEST(Inbox, AGiftWhoseAcceptanceRanTwiceOrLostItsAnswerIsCreditedAsTheServerDid) {
    struct Case {
        server::Fault::Kind kind;
        int presses;
        // Responses expected in the whole case, which may be fewer than the presses.
        int answers;
    };
    // A resend runs on the server a second time; after a lost answer the player may press Accept again, or not.
    const Case cases[] = {
        {server::Fault::REPEATED, 1, 1}, {server::Fault::LOST_REPLY, 2, 1}, {server::Fault::LOST_REPLY, 1, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.kind << " " << test.presses);
        SocialLobby game;
        game.openSocial();
        const double coins = game.player().getCoins();
        game.controls().addFault({.kind = test.kind, .route = "api/gift/accept"});
        for (int press = 0; press < test.presses; ++press)
            game.tapAndWait("gift_amara/btn_accept");
        game.wait(1);
        // Holds even for the case with one press and no answer, where the coins must reach the
        // game by another way than the gift's response.
        EXPECT_GT(game.player().getCoins(), coins);
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        EXPECT_EQ(game.tasks().count(SOCIAL_ACCEPT_GIFT_RESPONSE), test.answers);
        EXPECT_FALSE(game.isLocked());
    }
}

// The server tells the balance in many answers, a profile's, a machine's opening, a spin's, and may have taken the gift
// before or after them while the gift's own answer is still on its way. The coins come to what the server holds either
// way, and not the gift twice.
TEST(Inbox, AGiftWhoseAnswerComesAfterTheServerToldTheBalanceIsCreditedOnce) {
    struct Case {
        const char* what;
        double otherMs;
        // Longer than otherMs in each case, so that the other balance arrives first.
        double giftMs;
        /// Before the gift is accepted, or after.
        std::function<void(SocialLobby&)> before;
        // Either function may be empty and is tested before its call, since calling an empty
        // std::function throws.
        std::function<void(SocialLobby&)> after;
    };
    const auto readProfile = [](SocialLobby& game) { game.send(SERVER_PROFILE_REQUEST); };
    const auto enterMachine = [](SocialLobby& game) {
        game.goBack();
        game.enterMachine("000");
    };
    // The server handles a request when it is forwarded; the delay holds back only the answer. In
    // the first case the profile comes at once and already holds the gift, whose own answer 3
    // seconds later must not add it again. In the second the profile comes after 2 seconds without
    // the gift, and the answer at 4 seconds has to add it.
    const Case cases[] = {
        {"a profile read after the gift was taken", 0, 3000, {}, readProfile},
        {"a profile read before the gift was taken", 2000, 4000, readProfile, {}},
        {"a machine entered after the gift was taken", 0, 20000, {}, enterMachine},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SocialLobby game;
        game.openSocial();
        const double coins = game.player().getCoins();
        game.network().intercept([&](const HttpRequest& request) {
            const bool gift = request.url.find("api/gift/accept") != std::string::npos;
            return TestNetwork::Verdict{game.network().forward(request), gift ? test.giftMs : test.otherMs};
        });
        if (test.before)
            test.before(game);
        game.tap("gift_amara/btn_accept");
        // Lets the acceptance leave before the other request, as the order in which the server
        // sees them is what the case is about.
        game.step(2);
        if (test.after)
            test.after(game);
        ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SOCIAL_ACCEPT_GIFT_RESPONSE) > 0; }, 30));
        // Milliseconds become seconds, with one to spare: 2000 gives 3 seconds, 0 gives 1.
        game.wait((test.otherMs + 1000) / 1000);
        EXPECT_GT(game.player().getCoins(), coins);
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        EXPECT_FALSE(game.isLocked());
    }
}

// The server ran a profile read before it took the gift, and that answer comes after the gift's own: the balance that
// it tells holds no gift, and must not take back the coins that the inbox has said came.
TEST(Inbox, AGiftAnsweredBeforeABalanceThatTheServerToldWithoutItKeepsItsCoins) {
    constexpr double PROFILE_MS = 3000;
    SocialLobby game;
    game.openSocial();
    const double coins = game.player().getCoins();
    game.network().intercept([&](const HttpRequest& request) {
        const bool gift = request.url.find("api/gift/accept") != std::string::npos;
        return TestNetwork::Verdict{game.network().forward(request), gift ? 0 : PROFILE_MS};
    });
    const int profiles = game.tasks().count(SERVER_PROFILE_RECEIVED);
    game.send(SERVER_PROFILE_REQUEST);
    game.step(2);
    game.tap("gift_amara/btn_accept");
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SOCIAL_ACCEPT_GIFT_RESPONSE) > 0; }, 30));
    // Guards the order under test; with the profile first, the coin checks would try a different
    // case.
    ASSERT_EQ(game.tasks().count(SERVER_PROFILE_RECEIVED), profiles) << "the profile came before the gift";
    // 2 * 3000 / 1000 + 1 makes 7 seconds, room for the profile that is due and for another asked
    // for after it.
    game.wait(2 * PROFILE_MS / 1000 + 1);
    EXPECT_GT(game.player().getCoins(), coins);
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
    EXPECT_FALSE(game.isLocked());
}

// What the social account asked for comes late, after the player has disconnected it: the guest is told nothing of it,
// and its balance holds no coin of the social account's gift. The server booked the gift for the account that accepted
// it, and its next profile brings the coins, once, when the player connects again.
TEST(Inbox, ALateAnswerStaysWithTheAccountThatAskedForIt) {
    constexpr double LATE_MS = 8000;
    struct Case {
        const char* what;
        Task answer;
        bool booksCoins;
        std::function<void(SocialLobby&)> ask;
    };
    const Case cases[] = {
        {"the inbox", SOCIAL_RESPONSE_INBOX, false,
         [](SocialLobby& game) {
             // The delay must be set before the request it is meant for: here before the popup
             // opens, for the gift after that but before the tap.
             game.network().delayNextReply("inboxMessages", LATE_MS);
             game.openSocial();
         }},
        {"a gift accepted", SOCIAL_ACCEPT_GIFT_RESPONSE, true,
         [](SocialLobby& game) {
             game.openSocial();
             game.network().delayNextReply("api/gift/accept", LATE_MS);
             game.tap("gift_amara/btn_accept");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SocialLobby game;
        // Kept now, because currentAccount names the guest after the change.
        const server::AccountId social = game.controls().currentAccount();
        const double socialCoins = game.controls().player(social).coins;
        test.ask(game);
        game.goBack();
        const int answers = game.tasks().count(test.answer);
        LobbyWalk::changeAccount(game);
        ASSERT_NE(game.controls().currentAccount(), social);
        ASSERT_GT(game.network().pending(), 0u) << "the social account's answer is still to come";
        const double guestCoins = game.player().getCoins();

        game.wait(LATE_MS / 1000);
        ASSERT_EQ(game.network().pending(), 0u);
        EXPECT_EQ(game.tasks().count(test.answer), answers);
        EXPECT_EQ(game.player().getCoins(), guestCoins);
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        EXPECT_FALSE(game.isLocked());
        // Compares two booleans: the social account's balance on the server must have grown for
        // the gift and must not have grown for the inbox.
        EXPECT_EQ(game.controls().player(social).coins > socialCoins, test.booksCoins);

        LobbyWalk::changeAccount(game);
        ASSERT_EQ(game.controls().currentAccount(), social);
        game.wait(1);
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        EXPECT_EQ(game.text("hud_bar/hudCoinsBalance"), PKStringUtils::numberFormat(game.player().getCoins()));
    }
}

TEST(Inbox, IsPolledOnlyEveryThreeMinutesAndTheLastTabIsKept) {
    SocialLobby game;
    game.network().intercept([&](const HttpRequest& request) {
        const bool inbox = request.url.find("inboxMessages") != std::string::npos;
        return TestNetwork::Verdict{inbox ? HttpResponse::answer(503) : game.network().forward(request)};
    });
    // Drops what the login logged, so that the counts and the order begin with the first opening.
    game.tasks().clear();
    game.openSocial();
    const auto top = game.get("no_requests");
    EXPECT_NEAR(game.get("no_gifts")->y(), top->height() + 30, 0.001);
    game.tapAndWait("no_gifts/btn_large");
    EXPECT_TRUE(game.isShown("GiftsTab"));

    game.goBack();
    game.openSocial();
    EXPECT_TRUE(game.isShown("GiftsTab"));
    // Opening hides the canvas and going back shows it, so open, back, open gives these three
    // entries.
    EXPECT_EQ(game.tasks().orderOf({HIDE_CANVAS, SHOW_CANVAS}), (TaskList{HIDE_CANVAS, SHOW_CANVAS, HIDE_CANVAS}));
    // The four waits of 1.2 seconds since the first opening add about 4.8, so the clock stands
    // near 175 seconds, short of 180, and ten more go past it. The count of 1 also shows that the
    // second opening asked for nothing.
    game.skip(POLL_SECONDS - 10);
    EXPECT_EQ(game.tasks().count(SOCIAL_REQUEST_INBOX), 1);
    game.skip(10);
    EXPECT_EQ(game.tasks().count(SOCIAL_REQUEST_INBOX), 2);
}

TEST(Inbox, TakesOddSendersAndKeepsAShrinkingListInView) {
    SocialLobby game;
    game.openSocial();
    // The name must come out letter for letter although it holds %U and %1, which could pass for
    // placeholders. The id must be escaped in the picture's address, where ? becomes %3F, =
    // becomes %3D and # becomes %23.
    game.send(SOCIAL_RESPONSE_INBOX, {{"gifts", ValueList{SocialLobby::inboxEntry("x?a=b#c", "100%U %1 Jo")}}});
    game.step(2);
    EXPECT_EQ(game.text("gift_x?a=b#c/text_info"), "100%U %1 Jo has sent you a gift!");
    EXPECT_EQ(game.network().requestsTo("/social/graph/x%3Fa%3Db%23c/picture").size(), 1u);

    // A drag that begins on a button is no press.
    game.drag("gift_amara/btn_skip", {0, -170});
    game.wait(1);
    EXPECT_EQ(game.tasks().count(SOCIAL_IGNORE_GIFT), 0);
    EXPECT_FALSE(game.canTap("request_elsie/btn_large"));

    // Three rows go without another drag, so the list grows too short for its scrolled position
    // and must slide back until the first request can be pressed again.
    for (const std::string sender : {"x?a=b#c", "chiyo", "bruno"}) {
        game.tapAndWait("gift_" + sender + "/btn_skip");
        game.wait(0.5);
    }
    EXPECT_TRUE(game.canTap("request_elsie/btn_large"));
}

TEST(Gifts, GoToThePickedFriendAndNoFailureLeavesTheScreenLocked) {
    SocialLobby game;
    game.openSocial();
    game.turnToTab(SocialTab::GIFTS);
    game.tapAndWait("slot_2/btn_common");
    EXPECT_EQ(game.tasks().count(SOCIAL_REQUEST_GIFT_WHITELIST), 0);

    game.tap("slot_0/btn_common");
    EXPECT_EQ(game.tasks().last(SOCIAL_REQUEST_GIFT_WHITELIST)["sku"].toText(), "gift_coins_01_01");
    game.answerDialog("btn_accept", "dexter");
    EXPECT_FALSE(game.isLocked());
    // Every connected service answers, and each answer is for the same gift.
    EXPECT_THAT(game.tasks().last(SOCIAL_REQUEST_GIFT_SEND)["whitelist"].list(), testing::Contains(Value("dexter")));
    // A second whitelist, sent by hand and without a sku, must still lead to the gift that was
    // picked last.
    game.send(SOCIAL_RESPONSE_GIFT_WHITELIST, {{"list", ValueList{"amara"}}});
    EXPECT_EQ(game.tasks().last(SOCIAL_REQUEST_GIFT_SEND)["sku"].toText(), "gift_coins_01_01");
    game.answerDialog("btn_cancel");

    game.tap("header/btn_common");
    game.answerDialog("btn_cancel");
    // Whitelists differ by gift: dexter was in the one for the coins and must not be carried over
    // into this one.
    const Value mystery = game.tasks().last(SOCIAL_REQUEST_GIFT_SEND);
    EXPECT_EQ(mystery["sku"].toText(), "gift_mystery_01");
    EXPECT_THAT(mystery["whitelist"].list(), testing::Not(testing::Contains(Value("dexter"))));
    EXPECT_FALSE(game.isLocked());

    game.network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{}; });
    game.tapAndWait("slot_1/btn_common");
    EXPECT_TRUE(game.isLocked());
    // Later requests are answered again, but the one already sent is not, so only the passing of
    // time can release the lock.
    game.network().intercept({});
    game.skip(45);
    game.wait(1);
    EXPECT_FALSE(game.isLocked());
}

} // namespace
} // namespace vespry
