/*
 * Checks how the online connector turns game tasks into server actions, and how the answers of the
 * server and of a host page become tasks again. A test starts a game without screens, whose
 * connector notes the actions that its request gate lets through; most tests then silence the
 * network and hand in the server's answers themselves. Results are read from the noted actions,
 * the log of tasks, and the replies that the connector parks under a key. Reading the noted
 * actions or the parked replies empties them, so a check sees what came since the last read, and
 * the order of the reads matters.
 */
#include "ScreenlessGame.h"
#include "base/Json.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/definitions/DefinitionMng.h"
#include "core/purchases/CTransaction.h"
#include "core/utils/PKDebug.h"
#include "services/page/HostPage.h"
#include "services/social/LocalSocialSdk.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/online/connector/ExternalConnectorOnline.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/ScratchCardDefinition.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A host page without a browser: it notes what it is called with, and lets a test speak as the
// page through respond, which is empty until a callback has been added.
class ScriptedPage : public HostPage {
public:
    // Joins the function and its arguments with spaces, so that a call can be compared as one
    // line, such as "flashRequest flashReady {}".
    void call(std::string_view function, const std::vector<std::string>& arguments) override {
        // Throws before anything is noted, so a failed call leaves no trace in calls.
        if (broken)
            throw std::runtime_error("no such function");
        calls.push_back(std::string(function));
        for (const std::string& argument : arguments)
            calls.back() += " " + argument;
    }
    // Keeps the latest callback and ignores its lifetime and name, so a test must not respond once
    // the listener is gone.
    void addCallback(const Lifetime&, std::string_view, Function function) override { respond = std::move(function); }

    std::vector<std::string> calls;
    Function respond;
    bool broken = false;
};

/// Writes down the actions that pass the gate.
class WatchedConnector : public ExternalConnectorOnline {
public:
    using ExternalConnectorOnline::ExternalConnectorOnline;

    std::vector<std::string> sent;

protected:
    // Asks the real gate first and returns its verdict unchanged, so that watching doesn't alter
    // what the callers do.
    bool request(const std::string& action, const Value& args) override {
        const bool passed = ExternalConnectorOnline::request(action, args);
        // Without arguments the bare action is noted, as in "zero"; otherwise their JSON follows
        // after a space. The tests compare this text whole, the order of its keys included.
        if (passed)
            sent.push_back(args.map().empty() ? action : action + " " + Json::write(args));
        return passed;
    }
};

// A screenless game whose connector is a WatchedConnector on the simulated social network, with a
// host page if the test gives one.
class OnlineGame : public ScreenlessGame {
public:
    // ScreenlessGame runs this prepare after it has emptied its own factories, so the connector
    // set here stays. The lambda refers to the constructor's parameters and must run before the
    // constructor ends; the inner factory copies the page and may be called later.
    explicit OnlineGame(std::shared_ptr<HostPage> page = nullptr, bool stories = false)
        : ScreenlessGame({.debug = stories, .prepare = [&](GameDriver&) {
                              // Written for false too, so that a game without stories doesn't
                              // inherit the setting from an earlier test.
                              Config::USE_OPEN_GRAPH_NOTIFICATIONS = stories;
                              Factories::getInstance().connectorOnline = [page] {
                                  const auto dialogs = std::make_shared<SimulatedDialogs>();
                                  return create<WatchedConnector>(
                                      flashVars(), std::make_shared<LocalSocialSdk>(Config::SERVER_URL, dialogs), page);
                              };
                          }}) {}

    WatchedConnector& connector() const {
        return component<WatchedConnector>(SlotsComponentName::EXTERNAL_CONNECTOR_ONLINE);
    }

    /// From here on the test plays the server.
    void enterLobbyAndSilenceServer() {
        enterLobby();
        wait(1);
        // The local server must not answer from here on, or its replies would mix with those that
        // the test makes up.
        network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{}; });
        // What the login and the lobby have sent and raised is dropped, so that later checks see
        // what the test itself causes.
        takeSent();
        tasks().clear();
    }

    std::vector<std::string> takeSent() { return std::exchange(connector().sent, {}); }
    // Takes the whole list, so it also returns actions sent before this task that nobody has taken
    // yet.
    std::vector<std::string> sentFor(Task task, std::initializer_list<PayloadEntry> entries = {}) {
        send(task, entries);
        return takeSent();
    }

    // Hands the answer in as the task that carries server responses. It passes no network, and so
    // works while the server is silenced.
    void answer(const char* action, const char* json = "{}") {
        send(SERVER_ON_RESPONSE, {{"cmd", action}, {"data", Json::parse(json).value()}});
    }

    // Pops until the key has nothing left. The loop tests whether there is a value and not what it
    // is, so a parked false doesn't end it.
    std::vector<std::string> takeParked(const char* key) {
        std::vector<std::string> parked;
        while (const auto value = connector().popQueuedMessage(key))
            parked.push_back(value->toText());
        return parked;
    }

    // Returns once the login is answered. What was held back meanwhile may need one more frame to
    // go out, so the callers step before they look.
    void logInAgain() {
        send(SERVER_LOG_IN_RETRY);
        waitForTask(SERVER_LOG_IN_RESPONSE);
    }
};

// The fixed price turns up again as "dollars":1.9 in the call that the host page is expected to
// get.
std::shared_ptr<CTransaction> transactionOf(const char* type, const char* sku) {
    const auto transaction = create<CTransaction>();
    transaction->type = type;
    transaction->productSku = sku;
    transaction->dollars = 1.9;
    return transaction;
}

TEST(OnlineConnector, TasksBecomeActionsWithTheKeysThatTheyCarry) {
    OnlineGame game;
    game.enterLobbyAndSilenceServer();
    const auto freeCard = findDef<ScratchCardDefinition>("scratchCard_Free");
    const auto paidCard = findDef<ScratchCardDefinition>("scratchCard_Paid");

    // Pending purchases are asked for before the profile; the same pair follows the end of the
    // tutorial below.
    EXPECT_THAT(game.sentFor(SERVER_PROFILE_REQUEST), ElementsAre("PendingTransaction", "uprofile"));
    EXPECT_THAT(game.sentFor(SPIN_ZERO), ElementsAre("zero"));
    EXPECT_THAT(game.sentFor(SERVER_JACKPOT_REQUEST, {{"machine", "002"}}),
                ElementsAre(R"(jackpot {"machine":"002"})"));
    // A retry sends the same action as a first spin. The bet amount of 0 and the null mechanic
    // count as not carried, so two of the four keys remain.
    for (const Task spin : {SPIN_START, SPIN_RETRY}) {
        EXPECT_THAT(game.sentFor(spin, {{"lines", 5}, {"bet", "b"}, {"betAmount", 0}, {"mechanic", nullptr}}),
                    ElementsAre(R"(spin {"lines":5,"bet":"b"})"));
    }
    EXPECT_THAT(game.sentFor(POWERUP_USE, {{"sku", "powerup_02"}}), ElementsAre(R"(powup {"sku":"powerup_02"})"));
    // Without notifyServer nothing is sent, even for a completed game with a reward.
    EXPECT_THAT(game.sentFor(MINIGAME_END, {{"completed", true}, {"reward", 70}}), IsEmpty());
    // A game that was not completed is sent as skipped with 0 coins, whatever its reward; a
    // completed one sends the 70. The bet is never passed on.
    EXPECT_THAT(game.sentFor(MINIGAME_END, {{"notifyServer", true}, {"reward", 70}}),
                ElementsAre(R"(addMGCoins {"skip":true,"coins":0})"));
    EXPECT_THAT(game.sentFor(MINIGAME_END, {{"notifyServer", true}, {"completed", true}, {"reward", 70}, {"bet", 10}}),
                ElementsAre(R"(addMGCoins {"skip":false,"coins":70})"));
    // The collected amount decides: coins alone send nothing, while a later test sends the amount
    // alone and the action goes out.
    EXPECT_THAT(game.sentFor(PROFILE_COLLECT_BONUS_COLLECT, {{"coins", 5}}), IsEmpty());
    EXPECT_THAT(game.sentFor(PROFILE_COLLECT_BONUS_COLLECT, {{"coins", 5}, {"friends", 2}, {"collectedAmount", 9}}),
                ElementsAre(R"(collectBonus {"coins":5,"friends":2,"collectedAmount":9})"));
    // The task carries no level; the connector takes it from the player.
    EXPECT_THAT(game.sentFor(PROFILE_XP_LEVEL_UP),
                ElementsAre(R"(levelUp {"newLevelSku":")" + game.player().getXPLevelDef()->getSku() + "\"}"));
    // One task with two flags becomes two actions, in the order of its entries.
    EXPECT_THAT(game.sentFor(PROFILE_FLAG_CHANGE, {{"music", false}, {"fx", true}}),
                ElementsAre(R"(SetFlag {"sku":"music","value":false})", R"(SetFlag {"sku":"fx","value":true})"));
    EXPECT_THAT(game.sentFor(TUTORIAL_END), ElementsAre("tutorialCompleted", "PendingTransaction", "uprofile"));
    EXPECT_THAT(game.sentFor(SERVER_SUITE_CASH_REFUND_REQUEST), ElementsAre("scmigration"));
    // Whether the card is free or premium goes into the action's name, and no arguments are sent.
    EXPECT_THAT(game.sentFor(SERVER_SCRATCHCARD_CONSUME_REQUEST, {{"cardDef", freeCard}}),
                ElementsAre("consumeFreeScratchcard"));
    EXPECT_THAT(game.sentFor(SERVER_SCRATCHCARD_SKIP_REQUEST, {{"cardDef", paidCard}}),
                ElementsAre("skipPremiumScratchcard"));
    // The product's sku is sent for an item; a machine is bought by its type alone.
    EXPECT_THAT(
        game.sentFor(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME, {{"transaction", transactionOf("item", "p")}}),
        ElementsAre(R"(ipurchase {"type":"item","itemSku":"p"})"));
    EXPECT_THAT(game.sentFor(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME,
                             {{"transaction", transactionOf("machine", "m")}}),
                ElementsAre(R"(ipurchase {"type":"machine"})"));

    game.send(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_FB, {{"transaction", transactionOf("", "coins_0")}});
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 1) << "no page takes the payment";

    // A reply is parked first, so that the last check has something to miss: after the switch-off
    // and the refused request it is gone.
    game.answer("jackpot");
    game.connector().setRequestsEnabled(false);
    EXPECT_THAT(game.sentFor(SERVER_JACKPOT_REQUEST), IsEmpty());
    EXPECT_THAT(game.takeParked("jackpot"), IsEmpty());
}

TEST(OnlineConnector, TheTutorialAndRealMoneyMachinesAreAnsweredLocally) {
    OnlineGame game;
    game.enterLobbyAndSilenceServer();
    PersistenceFacade& persistence = PersistenceFacade::getInstance();
    // The reset comes first, so that tutorial mode is set on the state that the connector will
    // read.
    persistence.resetMachinePersistance();
    persistence.getMachinePersistance()->setTutorialMode(true);
    game.player().mTutorialComplete = false;
    game.player().mNextPowerup = "powerup_04";

    // The payload holds the keys that made the mini-game and the bonus send their actions in the
    // test above, so the silence here is due to the tutorial.
    for (const Task task :
         {SPIN_ZERO, SPIN_RETRY, POWERUP_USE, PROFILE_XP_LEVEL_UP, MINIGAME_END, PROFILE_COLLECT_BONUS_COLLECT})
        EXPECT_THAT(game.sentFor(task, {{"sku", "x"}, {"notifyServer", true}, {"collectedAmount", 1}}), IsEmpty());
    EXPECT_EQ(game.connector().popQueuedMessage("zero").value()["ares"], "content");
    // The confirmed powerup is the player's next one, not the "x" that the task asked for.
    EXPECT_EQ(game.tasks().last(POWERUP_CONFIRM)["data"]["sku"], "powerup_04");

    // On this machine the reply comes ready-made with its reels, and again nothing is sent.
    persistence.setGame(findDef<MachineDefinition>("010"));
    EXPECT_THAT(game.sentFor(SPIN_ZERO), IsEmpty());
    EXPECT_THAT(game.takeParked("zero"), ElementsAre(testing::HasSubstr(R"("row0":"11,7,2,10,5")")));
}

TEST(OnlineConnector, AnswersBecomeTasksAndParkedReplies) {
    OnlineGame game;
    game.enterLobbyAndSilenceServer();
    const std::pair<const char*, Task> forwarded[] = {
        {"spin", SERVER_NEXT_SPIN},
        {"powup", POWERUP_CONFIRM},
        {"jackpot", SERVER_JACKPOT_RECEIVED},
        {"ipurchase", PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM},
        {"PendingTransaction", PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM},
        {"scmigration", SERVER_SUITE_CASH_REFUND_RECEIVED}};
    // Two of the actions end in the same task, so the log is cleared each time: otherwise the
    // second could pass on the payload of the first.
    for (const auto& [action, task] : forwarded) {
        game.tasks().clear();
        game.answer(action, R"({"coins":7})");
        EXPECT_EQ(game.tasks().last(task)["data"]["coins"], 7) << action;
    }

    // Just the newest jackpot reply is found, though the loop above has answered one too; the two
    // replies to zero are both kept, in their order.
    game.answer("jackpot", R"({"n":2})");
    EXPECT_THAT(game.takeParked("jackpot"), ElementsAre(R"({"n":2})"));
    game.answer("zero", "1");
    game.answer("zero", "false");
    EXPECT_THAT(game.takeParked("zero"), ElementsAre("1", "false"));

    // A customizer that can't be read must not cost the rest of the profile: the coins are still
    // taken over.
    game.answer("uprofile", R"({"coins":31,"xp":0,"customizer":"<broken"})");
    EXPECT_EQ(game.player().getCoins(), 31);
    EXPECT_EQ(game.takeParked("uprofile").size(), 1u);
    // The reply names no card. The connector adds the sku, which it can tell from the action.
    game.answer("consumePremiumScratchcard", R"({"coins":9,"powerups":[],"scratchcards":1})");
    EXPECT_EQ(game.tasks().last(SERVER_SCRATCHCARD_CONSUME_RECEIVED).toText(),
              R"({"cardSku":"scratchCard_Paid","coins":9,"powerups":[],"scratchcards":1})");
}

// A profile that comes while a bonus collected is unanswered was reckoned before it, and is asked for again; unless
// requests are switched off, as on a machine of another service, where it could not be asked for and is read instead.
TEST(OnlineConnector, AProfileReckonedBeforeAChangeShownIsAskedForAgainWhenItCanBe) {
    for (const bool requestsOn : {true, false}) {
        SCOPED_TRACE(requestsOn ? "requests on" : "requests off");
        OnlineGame game;
        game.enterLobbyAndSilenceServer();
        // The silenced server leaves this collect unanswered, which makes the profile that follows
        // outdated.
        ASSERT_THAT(game.sentFor(PROFILE_COLLECT_BONUS_COLLECT, {{"collectedAmount", 9}}), SizeIs(1));
        game.connector().setRequestsEnabled(requestsOn);
        game.answer("uprofile", R"({"coins":31,"xp":0})");
        // With requests on, the outdated profile is neither parked nor announced; it is asked for
        // again instead.
        EXPECT_EQ(game.takeParked("uprofile").size(), requestsOn ? 0u : 1u);
        EXPECT_EQ(game.tasks().count(SERVER_PROFILE_RECEIVED), requestsOn ? 0 : 1);
        if (requestsOn)
            EXPECT_THAT(game.takeSent(), ElementsAre("PendingTransaction", "uprofile"));
        else
            EXPECT_THAT(game.takeSent(), IsEmpty());

        // Once the collect is answered, the next profile is read.
        game.connector().setRequestsEnabled(true);
        game.answer("collectBonus");
        game.answer("uprofile", R"({"coins":40,"xp":0})");
        // The 31 coins were read in one pass and skipped in the other; both must end at 40.
        EXPECT_EQ(game.player().getCoins(), 40);
    }
}

TEST(OnlineConnector, AFanAnswerThatNobodyTookIsNotHandedToTheNextProfile) {
    OnlineGame game;
    game.enterLobby();
    // A list with a page in it means a fan, as an empty one means none. Here it comes without
    // anyone waiting for it.
    game.send(SERVER_ISFAN_RECEIVED, {{"data", ValueList{"page"}}});
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_FALSE(PersistenceFacade::getInstance().getIsFan());
    EXPECT_THAT(game.takeParked("isfan"), IsEmpty());

    // Without the like button the question is answered at once with a parked false.
    Config::FLAG_USE_LIKE_BUTTON = false;
    game.send(SERVER_ISFAN);
    EXPECT_THAT(game.takeParked("isfan"), ElementsAre("false"));
}

TEST(OnlineConnector, AForcedLogoutDuringTheLoadingDoesNotHangIt) {
    OnlineGame game;
    // The first profile request of the loading fails with a protocol error, which logs the game
    // out.
    game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .action = "uprofile", .code = 1});
    game.waitForState(SlotsFlow::STATE_LOGIN);
    // There is no login screen to take these steps, so the test connects and logs in by task.
    game.send(PLATFORM_CONNECT, {{"service", Config::PLATFORM}});
    game.waitForTask(PLATFORM_CONNECT_RESPONSE);
    game.send(SERVER_LOG_IN);
    EXPECT_TRUE(game.waitForTask(SERVER_LOG_OUT_RESPONSE, 200)["text"].truthy());
    ASSERT_EQ(game.flow().state(), SlotsFlow::STATE_LOADING);
    game.takeSent();

    // Asked while logged out, this request must be held and sent after the new login.
    game.send(SERVER_JACKPOT_REQUEST, {{"machine", "000"}});
    game.logInAgain();
    game.step();
    // The requests of the loading that got no answer come first, then the one made while logged
    // out.
    EXPECT_THAT(game.takeSent(), ElementsAre("PendingTransaction", "uprofile", R"(jackpot {"machine":"000"})"));
    game.waitForState(SlotsFlow::STATE_MENU);

    game.wait(2);
    game.send(SERVER_LOG_OUT);
    game.waitForTask(SERVER_LOG_OUT_RESPONSE);
    game.takeSent();
    game.send(SPIN_ZERO);
    game.logInAgain();
    game.step();
    EXPECT_THAT(game.takeSent(), ElementsAre("zero")) << "what was answered is not asked again";
}

TEST(OnlineConnector, ThePurchasePollEndsWithACreditOrAfterSixSends) {
    OnlineGame game;
    game.enterLobby();
    const auto cancellations = [&] { return game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL); };
    // Each call empties the list, so it counts the polls since the call before.
    const auto polls = [&] { return std::ranges::count(game.takeSent(), "PendingTransaction"); };
    // Skips half a second at a time, so pass(11) makes 22 skips and the poll's timer can run out
    // several times on the way.
    const auto pass = [&](int seconds) {
        for (int i = 0; i < 2 * seconds; ++i)
            game.skip(0.5);
    };

    game.takeSent();
    // This answer starts the poll. The counts fit one send at once and one every ten seconds: 0
    // and 10 lie within 11 seconds, 0 to 50 within 59, and the cancellation comes at 60.
    game.answer("purchaseCreditsStatus");
    pass(11);
    EXPECT_EQ(polls(), 2);
    // Two sends are used up by now. If the count went on, four would be left, not six.
    game.answer("purchaseCreditsStatus");
    pass(59);
    EXPECT_EQ(polls(), 6) << "a new start counts anew";
    EXPECT_EQ(cancellations(), 0);
    pass(2);
    EXPECT_EQ(cancellations(), 1);

    game.answer("purchaseCreditsStatus");
    game.step();
    // The credit ends the poll after its first send. The 70 seconds that follow would be enough
    // for six sends and a second cancellation.
    game.answer("PendingTransaction", R"({"coins":60000})");
    pass(70);
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM), 1);

    game.answer("purchaseCreditsStatus");
    game.send(SERVER_LOG_OUT);
    pass(70);
    EXPECT_EQ(cancellations(), 1) << "the logout has ended that purchase";
}

TEST(OnlineConnector, EachFeedIdGoesToItsOwnPost) {
    const auto page = std::make_shared<ScriptedPage>();
    OnlineGame game(page);
    game.enterLobbyAndSilenceServer();
    Config::BROWSER = true;
    // The name also serves as the link, so the address that the page is given shows which post it
    // belongs to.
    const auto publish = [&](const char* name) { game.send(FEED_PUBLISH, {{"feedSKU", name}, {"linkURL", name}}); };
    page->calls.clear();

    // A post made while requests are off is dropped, not held. If it were held, it would take the
    // first id.
    game.connector().setRequestsEnabled(false);
    publish("dropped");
    game.connector().setRequestsEnabled(true);
    publish("first");
    publish("second");
    publish("loggedOut");
    EXPECT_EQ(game.takeSent().front(), R"(AddFeed {"accountId":")" + game.player().getID() + R"(","feedSku":"first"})");
    // The answers name no post, so the ids are dealt out in the order of sending: 1 to the first,
    // 2 to the second.
    game.answer("AddFeed", R"({"feedId":"1"})");
    game.answer("AddFeed", R"({"feedId":"2"})");
    EXPECT_EQ(game.tasks().last(TRACK)["product"], "second");
    // The logout drops the post that still waits, so the third id opens nothing on the page.
    game.send(SERVER_LOG_OUT);
    game.answer("AddFeed", R"({"feedId":"3"})");
    EXPECT_THAT(page->calls, ElementsAre(testing::HasSubstr("first&fid=1"), testing::HasSubstr("second&fid=2")));
}

TEST(OnlineConnector, AHostPageTakesTasksAndItsAnswersBecomeTasks) {
    const auto page = std::make_shared<ScriptedPage>();
    OnlineGame game(page);
    game.enterLobbyAndSilenceServer();
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_FB, {{"transaction", transactionOf("", "coins_0")}});
    // The calls were not cleared, so the greeting from the start comes first. With a page there,
    // the payment goes to it and is not cancelled.
    EXPECT_THAT(page->calls, ElementsAre("flashRequest flashReady {}",
                                         R"(flashRequest purchaseCredits {"sku":"coins_0","dollars":1.9})"));
    // An exception from the page becomes a plain false for the caller. The page stays broken
    // below, which doesn't keep its answers from coming in.
    page->broken = true;
    EXPECT_FALSE(game.connector().requestTask("open"));

    // The columns are the page's answer, its data, the task to look for and how often it is
    // raised. Data may be missing altogether, as for the refresh of friends, and text that isn't
    // JSON raises no task.
    const std::tuple<const char*, std::optional<std::string>, Task, int> answers[] = {
        {"purchaseCreditsStatus", R"({"status":false})", PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, 1},
        {"purchaseCreditsStatus", R"({"status":true})", PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, 0},
        {"friendList", "not JSON", SERVER_FRIENDS_RECEIVED, 0},
        {"friendList", "{}", SERVER_FRIENDS_RECEIVED, 1},
        {"friendsFromPlatform", "{}", SERVER_FRIENDS_BAR, 0},
        {"refreshFriendsFromServer", std::nullopt, SERVER_FRIENDS_BAR, 1},
        {"updateInboxCounter", R"({"count":3})", BROWSER_UNREAD_MESSAGES_RESPONSE, 1},
        {"giftSentToFriend", "{}", BROWSER_GIFT_SENT_ACTION_OK, 1},
        {"giftSentToFriendFailed", "{}", BROWSER_GIFT_SENT_ACTION_FAIL, 1},
        {"inviteCancelled", "{}", BROWSER_INVITE_CANCELLED, 1},
        {"likePopupClosed", "{}", SERVER_ISFAN, 1}};
    for (const auto& [name, data, task, times] : answers) {
        game.tasks().clear();
        page->respond(name, data);
        EXPECT_EQ(game.tasks().count(task), times) << name;
    }
    // The count of the inbox answer is also kept in the profile.
    EXPECT_EQ(game.player().getUnreadMessagesCount(), 3);

    const double coins = game.player().getCoins();
    page->respond("acceptGift", R"({"sku":"gift_coins_01_01"})");
    game.step();
    // The server is silenced, so the gift must be credited by the game itself, without waiting for
    // an answer.
    EXPECT_GT(game.player().getCoins(), coins);
    EXPECT_THAT(game.takeSent(), ElementsAre(R"(AddGift {"sku":"gift_coins_01_01"})", "PendingTransaction"));
}

TEST(OnlineConnector, WithStoriesOnOnlyABigWinIsTold) {
    OnlineGame game(nullptr, true);
    game.enterMachine("000");
    // With a bet of 10 the limit lies at 75 times the bet: an income of 749 is not told, 750 is.
    PersistenceFacade::getInstance().getMachinePersistance()->betCoins = 10;
    int stories = 0;
    // The stories are counted by the lines they leave in the debug log, which is why this game
    // runs with debug on.
    PKDebug::lineWritten().connect(game.lifetime(), [&](std::string_view, std::string_view line) {
        stories += line.find("sendOpenGraphAction") != std::string_view::npos;
    });

    game.send(SPIN_END, {{"income", 749}, {"finalXPBalance", 0}});
    EXPECT_EQ(stories, 0);
    game.send(SPIN_END, {{"income", 750}, {"finalXPBalance", 0}});
    EXPECT_EQ(stories, 1);
    // Six feats with one story each, on top of the big win, make seven.
    for (const Task feat : {POWERUP_USE, SPIN_END_JACKPOT, MINIGAME_BEGIN, SPIN_SCORE_FIVE_IN_A_ROW,
                            PROFILE_MACHINE_UNLOCKED, PROFILE_MACHINE_EARLY_UNLOCKED})
        game.send(feat, {});
    EXPECT_EQ(stories, 7);
}

} // namespace
} // namespace vespry
