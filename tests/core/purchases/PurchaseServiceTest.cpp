/*
 * Runs the purchase service in a stub game, with a scripted store on one side and the test
 * answering as the server on the other. A purchase goes from a buy request to the store, whose
 * paid event carries a receipt. The service sends that for verification, and the server's confirm
 * or cancel task decides whether success is announced and the receipt finished at the store. The
 * tests vary the order of these steps: late, repeated, foreign or missing answers, logins and
 * logouts, restores, and play without a store.
 */
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "core/purchases/CPurchaseServiceDummy.h"
#include "core/purchases/CTransaction.h"
#include "core/purchases/ILoadingIcon.h"
#include "core/tracking/PKMetricsConstants.h"
#include "engine/display/Sprite.h"
#include "platform/Runtime.h"
#include "services/store/DeviceStore.h"
#include "slots/flow/Factories.h"
#include "support/game/StubGame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using Kind = StoreEvent::Kind;

// A loading icon without animation. Its sprite exists only from build() to dispose(); outside of
// that getGraphics() gives null.
class StillIcon final : public ILoadingIcon {
public:
    void build() override { mGraphics = create<Sprite>(); }
    void dispose() override { mGraphics = nullptr; }
    void update(int) override {}
    std::shared_ptr<DisplayObject> getGraphics() const override { return mGraphics; }

private:
    std::shared_ptr<Sprite> mGraphics;
};

/// A store that does what the test says, in the next frame, and remembers what it was asked.
class FakeStore final : public DeviceStore {
public:
    bool isSupported() const override { return true; }
    void startBilling(const std::string&) override {}
    void stopBilling() override {}
    // Only notes the product. No payment follows by itself: a test emits the paid event when it
    // wants the store to answer.
    void purchase(const std::string& productId) override { purchases.push_back(productId); }
    /// After `restoreMs`, as a device's store may take a moment.
    void restorePurchases() override {
        ++restores;
        for (const StoreEvent& purchase : unfinished)
            later(purchase, restoreMs);
        // Queued last and with the same delay, so that the end of the report comes after the
        // purchases in it.
        later({Kind::PURCHASES_RESTORED}, restoreMs);
    }
    // Only notes the receipt and leaves `unfinished` as it is, so a store asked again reports the
    // same purchase until the test removes it.
    void finishPurchase(const std::string& receipt) override { finished.push_back(receipt); }

    void later(StoreEvent event, double delayMs = 0) {
        // The event is captured by value, since the caller's may be gone by the time the timer
        // fires.
        auto emit = [this, event] { events.emit(event); };
        if (delayMs > 0)
            Runtime::current().timers().after(mLifetime, delayMs, emit);
        else
            Runtime::current().timers().nextFrame(mLifetime, emit);
    }

    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    std::vector<StoreEvent> unfinished;
    double restoreMs = 0;
    int restores = 0;

private:
    Lifetime mLifetime;
};

StoreEvent paid(const std::string& receipt, const std::string& itemId = "") {
    return {.kind = Kind::PURCHASE_SUCCEEDED, .receipt = receipt, .itemId = itemId, .signature = "signed"};
}

// Gives a receipt with two orders, for "GPA.1"
// {"orders":[{"orderId":"GPA.1"},{"orderId":"later"}]}. A test that then expects the id GPA.1 also
// checks that the first order counts and not the last.
std::string receiptOf(const std::string& orderId) {
    return R"({"orders":[{"orderId":")" + orderId + R"("},{"orderId":"later"}]})";
}

/// The game with the real purchase service, and the test in the place of the game server.
class PurchaseGame : public StubGame {
public:
    // The base is initialised before the members, so withService() copies the pointer before it is
    // moved into the member. `beforeLobby` runs when the game exists but the lobby has not been
    // entered, which lets a test emit store events that early.
    explicit PurchaseGame(std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>(),
                          std::function<void()> beforeLobby = {})
        : StubGame(withService(store)), store(std::move(store)) {
        if (beforeLobby)
            beforeLobby();
        enterLobby();
        wait(0.5);
    }

    // Sends the request and returns at once. What the service does with it shows only after some
    // waiting, so the tests wait before they look at the store.
    std::shared_ptr<CTransaction> buy(const std::string& sku, CTransaction::Currency currency,
                                      const std::string& type = "") {
        const auto transaction = create<CTransaction>();
        transaction->productSku = transaction->productID = sku;
        transaction->quantity = 1;
        transaction->currency = currency;
        transaction->type = type;
        send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, {{"transaction", transaction}});
        return transaction;
    }

    CPurchaseService& service() const { return component<CPurchaseService>(CComponentName::PURCHASE_SERVICE); }
    // The service locks the screen by putting something into this container, so a child in it
    // means that the player is held.
    bool isLocked() const { return service().getScreenLockContainer()->numChildren() > 0; }
    /// As the connector passes on what the server answered.
    void confirm(const Value& data) { send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, {{"data", data}}); }
    int count(Task task) { return tasks().count(task); }
    /// The sku of the last success, which the profile credits.
    std::string announcedSku() {
        return tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS)["transaction"].as<CTransaction>()->productSku;
    }
    // The transaction of the latest verification request. It is the shared object itself and not a
    // copy, so its fields may have changed since it was sent.
    std::shared_ptr<CTransaction> sentForVerification() {
        return tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)["transaction"].as<CTransaction>();
    }

    std::shared_ptr<FakeStore> store;

private:
    // Replaces the factory before the game creates its components. Without a store the dummy
    // service is made, which is how tests that pass nullptr play on a device that has none.
    static GameOptions withService(const std::shared_ptr<FakeStore>& store) {
        return {.prepare = [store](GameDriver&) {
            Factories::getInstance().purchaseService = [store]() -> std::shared_ptr<CComponent> {
                if (!store)
                    return create<CPurchaseServiceDummy>("", std::make_unique<StillIcon>());
                return create<AndroidPurchaseService>("com.example.vespry", std::make_unique<StillIcon>(), store);
            };
        }};
    }
};

TEST(PurchaseService, OnlyTheServersAnswerToTheReceiptCompletesAPurchase) {
    PurchaseGame game;
    game.buy("scratchCard_2", CTransaction::CURRENCY_REAL_MONEY, CTransaction::TYPE_ITEM);
    game.wait(0.3);
    // The product id is the package name followed by the sku in lower case: scratchCard_2 becomes
    // com.example.vespry.scratchcard_2.
    EXPECT_THAT(game.store->purchases, testing::ElementsAre("com.example.vespry.scratchcard_2"));
    EXPECT_TRUE(game.isLocked());

    // A profile's answer about an earlier order, while this one is still at the store.
    game.confirm(ValueMap{{"coins", 60000}, {"sku", "coins_0"}});
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    game.wait(0.3);
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0);
    ASSERT_TRUE(game.service().getCurrentTransaction());
    EXPECT_EQ(game.service().getCurrentTransaction()->productSku, "scratchCard_2");
    EXPECT_TRUE(game.isLocked());

    // Emitted directly and not through later(), so the verification request can be read on the
    // next line without a wait.
    game.store->events.emit(paid(receiptOf("GPA.1"), "com.example.vespry.scratchcard_2"));
    const auto sent = game.sentForVerification();
    EXPECT_EQ(sent->id, "GPA.1");
    EXPECT_EQ(sent->signature, "signed");
    // The server names another sku than the one bought, and the announcement must follow the
    // server, as the profile credits by it.
    game.confirm(ValueMap{{"coins", 0}, {"sku", "scratchCard_2_bonus"}});
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 1);
    EXPECT_EQ(game.announcedSku(), "scratchCard_2_bonus");
    EXPECT_THAT(game.store->finished, testing::ElementsAre(sent->receipt));
    game.wait(0.3);
    EXPECT_FALSE(game.isLocked());
}

// Runs the same three steps for a purchase that the server answers in the game and for one that it
// answers by receipt: an answer of the wrong kind, answers of the right kind that name another
// purchase, and the matching answer. Only the last may complete it.
TEST(PurchaseService, AServerAnswerCompletesOnlyAPurchaseHandedOverItsWay) {
    struct Case {
        const char* what;
        CTransaction::Currency currency;
        bool answersInGame;
    };
    for (const Case& test : {Case{"the free pack at the server", CTransaction::CURRENCY_COINS, true},
                             Case{"a receipt at the server", CTransaction::CURRENCY_REAL_MONEY, false}}) {
        PurchaseGame game;
        game.buy("powerup_pack_00", test.currency, CTransaction::TYPE_ITEM);
        game.wait(0.3);
        // Only the real-money purchase has a receipt to hand over. The free pack has gone to the
        // server without the store by now.
        if (test.currency == CTransaction::CURRENCY_REAL_MONEY)
            game.store->events.emit(paid(receiptOf("GPA.2"), "com.example.vespry.powerup_pack_00"));
        const std::shared_ptr<CTransaction> current = game.service().getCurrentTransaction();
        ASSERT_TRUE(current) << test.what;

        // The answer to the other kind of request: an order paid earlier, or an in-game purchase that a logout ended.
        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM,
                  {{"data", ValueMap{{"coins", 60000}, {"sku", "coins_0"}}},
                   {CPurchaseService::CONFIRMS_INGAME, !test.answersInGame}});
        game.wait(0.3);
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0) << test.what;
        ASSERT_TRUE(game.service().getCurrentTransaction()) << test.what;
        EXPECT_EQ(game.service().getCurrentTransaction()->productSku, "powerup_pack_00") << test.what;
        EXPECT_TRUE(game.isLocked()) << test.what;

        // Answers of its kind that name another purchase: one that has ended, or an earlier order that a profile
        // brought.
        const auto ended = create<CTransaction>();
        for (const PayloadEntry& another :
             {PayloadEntry{CPurchaseService::TRANSACTION, ended}, PayloadEntry{CPurchaseService::ORDER_ID, "GPA.1"}}) {
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM,
                      {{"data", ValueMap{{"coins", 60000}, {"sku", "coins_0"}}},
                       {CPurchaseService::CONFIRMS_INGAME, test.answersInGame},
                       another});
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL,
                      {{CPurchaseService::RECEIPT_VERDICT, CPurchaseService::CREDITED_BEFORE}, another});
        }
        game.wait(0.3);
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0) << test.what;
        // Compares the pointers: the same transaction must still be under way, not a new one for
        // the same product.
        EXPECT_EQ(game.service().getCurrentTransaction(), current) << test.what;
        EXPECT_TRUE(game.store->finished.empty()) << test.what;

        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM,
                  {{"data", ValueMap{{"sku", "powerup_pack_00_a"}}},
                   {CPurchaseService::CONFIRMS_INGAME, test.answersInGame},
                   test.answersInGame ? PayloadEntry{CPurchaseService::TRANSACTION, current}
                                      : PayloadEntry{CPurchaseService::ORDER_ID, "GPA.2"}});
        ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 1) << test.what;
        EXPECT_EQ(game.announcedSku(), "powerup_pack_00_a") << test.what;
        game.wait(0.3);
        EXPECT_FALSE(game.isLocked()) << test.what;
    }
}

TEST(PurchaseService, AMalformedReceiptIsVerifiedAsItIsAndARefusalKeepsItAtTheStore) {
    // In turn: no JSON at all, no orders, an empty list of orders, and an id that is a number.
    for (const char* receipt : {"not json", "{}", R"({"orders":[]})", R"({"orders":[{"orderId":7}]})"}) {
        PurchaseGame game;
        game.buy("coins_0", CTransaction::CURRENCY_REAL_MONEY);
        game.wait(0.3);
        game.store->events.emit(paid(receipt));
        ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1) << receipt;
        EXPECT_EQ(game.sentForVerification()->receipt, receipt);
        // The number 7 is taken over as the text "7". The receipt itself goes to the server
        // unchanged in each case.
        EXPECT_EQ(game.sentForVerification()->id, receipt == std::string("{\"orders\":[{\"orderId\":7}]}") ? "7" : "");

        // A cancel without a verdict says nothing about the receipt. The screen is freed, but the
        // store must keep the purchase so that it can be asked about later.
        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
        game.wait(0.3);
        EXPECT_FALSE(game.isLocked()) << receipt;
        EXPECT_TRUE(game.store->finished.empty()) << receipt;
        EXPECT_EQ(game.tasks().last(TRACK)["label"], PKMetricsConstants::LABEL_CANCELLLED);
    }
}

// Both verdicts settle the receipt, so it is finished and verified once. Without a verdict it
// stays at the store and is verified a second time when the store has been asked again.
TEST(PurchaseService, ACancelledReceiptIsFinishedIfCreditedBeforeOrRefusedAndAskedForAgainIfUnanswered) {
    struct Case {
        const char* said;
        bool isFinished;
        int verifications;
    };
    // Long enough for the service to ask the store again, while the one second waited before it is
    // too short for that.
    constexpr double LATER_SECONDS = 31;
    for (const Case& test : {Case{CPurchaseService::CREDITED_BEFORE, true, 1}, Case{CPurchaseService::REFUSED, true, 1},
                             Case{"", false, 2}}) {
        const auto store = std::make_shared<FakeStore>();
        // The same purchase is also left unfinished at the store. Otherwise a second ask would
        // bring nothing, and the second verification could not happen.
        store->unfinished.push_back(paid(receiptOf("paid")));
        PurchaseGame game(store, [&] { store->events.emit(paid(receiptOf("paid"))); });
        ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1);
        if (*test.said)
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::RECEIPT_VERDICT, test.said}});
        else
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
        game.wait(1);
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1) << test.said;
        game.wait(LATER_SECONDS);
        EXPECT_EQ(game.store->finished.size(), test.isFinished ? 1u : 0u) << test.said;
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), test.verifications) << test.said;
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0) << test.said;
    }
}

/// Two receipts at the start: while the older is verified, the question for the credit that goes with a profile brings
/// the newer one's, which the server then finds credited before. It is told to the player, in the balance of that
/// profile, unless a login came between, whose account may be another.
TEST(PurchaseService, AReceiptWhoseCreditCameDuringAnotherOneIsAnnouncedWhenTheServerFindsItCreditedBefore) {
    struct Case {
        const char* what;
        bool logsInBetween;
    };
    for (const Case& test : {Case{"in the same login", false}, Case{"after a new login", true}}) {
        const auto store = std::make_shared<FakeStore>();
        store->unfinished = {paid(receiptOf("older")), paid(receiptOf("newer"))};
        PurchaseGame game(store, [&] {
            for (const StoreEvent& purchase : store->unfinished)
                store->events.emit(purchase);
        });
        ASSERT_EQ(game.sentForVerification()->id, "older") << test.what;
        // This credit names "newer" while "older" is being verified. It must not complete the
        // older one, but the service has to remember it until the newer one's own turn.
        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM,
                  {{"data", ValueMap{{"coins", 176000}, {"sku", "coins_1"}, {"orderId", "newer"}}},
                   {CPurchaseService::CONFIRMS_INGAME, false},
                   {CPurchaseService::ORDER_ID, "newer"}});
        // A login drops what was remembered, so the later verdict on "newer" must then announce
        // nothing.
        if (test.logsInBetween)
            game.send(SERVER_LOG_IN_RESPONSE);
        const auto creditedBefore = [&] {
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL,
                      {{CPurchaseService::RECEIPT_VERDICT, CPurchaseService::CREDITED_BEFORE}});
            game.wait(0.3);
        };
        // Ends "older". During the wait in it the service goes on to "newer", which the second
        // call then ends.
        creditedBefore();
        EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0) << "nothing was heard of the older one";
        ASSERT_EQ(game.sentForVerification()->id, "newer") << test.what;
        creditedBefore();
        EXPECT_THAT(store->finished, testing::ElementsAre(receiptOf("older"), receiptOf("newer"))) << test.what;
        ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), test.logsInBetween ? 0 : 1) << test.what;
        if (!test.logsInBetween) {
            EXPECT_EQ(game.announcedSku(), "coins_1");
            // The mark tells that the balance already holds these coins, so that they are not
            // added to it a second time.
            EXPECT_TRUE(
                game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS)["transaction"].as<CTransaction>()->isInBalance);
        }
        EXPECT_FALSE(game.isLocked()) << test.what;
    }
}

TEST(PurchaseService, ANewPurchaseWaitsWhileTheStoreReportsAgainAndTakesNoOldReceiptForItsOwn) {
    constexpr double STORE_MS = 1500;
    const auto store = std::make_shared<FakeStore>();
    store->restoreMs = STORE_MS;
    const StoreEvent old = paid(receiptOf("old"), "com.example.vespry.coins_1");
    store->unfinished.push_back(old);
    PurchaseGame game(store, [&] { store->events.emit(old); });
    // The server could not be asked about it, so the store is asked again a little later.
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    // Stops as soon as the store has been asked. Its report takes another 1.5 seconds, and the
    // purchase below falls into that gap.
    ASSERT_TRUE(game.waitUntil([&] { return store->restores > 0; }, 5 * 60));

    // The same pack, bought while the store's report is on its way.
    game.buy("coins_1", CTransaction::CURRENCY_REAL_MONEY);
    // 1500 / 2000 is 0.75 seconds, half of the report's way. The next wait adds 1.5, so at 2.25
    // seconds the report has arrived.
    game.wait(STORE_MS / 2000);
    EXPECT_TRUE(store->purchases.empty()) << "the new purchase waits for the report";
    EXPECT_TRUE(game.isLocked());
    game.wait(STORE_MS / 1000);
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 2);
    EXPECT_EQ(game.sentForVerification()->id, "old");
    // Old and new are the same product, so the product id alone cannot tell them apart. An empty
    // sku shows that the receipt was not given to the purchase that waits.
    EXPECT_TRUE(game.sentForVerification()->productSku.empty()) << "verified as the old purchase, not the new one";
    EXPECT_TRUE(store->purchases.empty());

    game.confirm(ValueMap{{"coins", 176000}, {"sku", "coins_1"}});
    game.wait(0.3);
    // Only when the old receipt is settled does the waiting purchase reach the store, and it does
    // so once.
    EXPECT_THAT(store->purchases, testing::ElementsAre("com.example.vespry.coins_1"));
    ASSERT_TRUE(game.service().getCurrentTransaction());
    EXPECT_TRUE(game.service().getCurrentTransaction()->receipt.empty()) << "it waits for the store's own report";
    EXPECT_EQ(game.count(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE), 0) << "the player asked for no restore";
}

/// Plays `seconds` with the server down, so that every verification goes unanswered; gives the moments at which the
/// store was asked again.
std::vector<double> keepTheServerDown(PurchaseGame& game, double seconds) {
    std::vector<double> asked;
    // The one under way, if any, is answered first.
    int answered = game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) -
                   (game.service().getCurrentTransaction() ? 1 : 0);
    const int restores = game.store->restores;
    constexpr double STEP_SECONDS = 1;
    constexpr double MINUTE_SECONDS = 60;
    for (double played = 0; played < seconds; played += STEP_SECONDS) {
        // The player is still there: an idle game pauses, and with it the service.
        if (std::fmod(played, MINUTE_SECONDS) == 0)
            game.tap({1, 1});
        if (game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) > answered) {
            ++answered;
            game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
        }
        // Asks are counted from the start of this call. The moment noted is the step at which an
        // ask is first seen, so it is exact to one second.
        if (game.store->restores - restores > static_cast<int>(asked.size()))
            asked.push_back(played);
        game.wait(STEP_SECONDS);
    }
    return asked;
}

TEST(PurchaseService, TheStoreIsAskedAgainLessAndLessOftenAndNotForGoodWhileTheServerStaysDown) {
    const auto store = std::make_shared<FakeStore>();
    // The purchase stays in the list for the whole hour, so each ask brings it back and leads to
    // another verification without an answer.
    store->unfinished.push_back(paid(receiptOf("unanswered")));
    PurchaseGame game(store, [&] { store->events.emit(store->unfinished.front()); });
    constexpr double HOUR_SECONDS = 3600;
    const std::vector<double> asked = keepTheServerDown(game, HOUR_SECONDS);
    ASSERT_GE(asked.size(), 3u);
    // Asks at 30, 90 and 210 seconds, for example, would pass with gaps of 60 and 120. The last
    // one has to come before 1800 seconds.
    EXPECT_LT(asked[1] - asked[0], asked[2] - asked[1]) << "spaced out";
    EXPECT_LT(asked.back(), HOUR_SECONDS / 2) << "and bounded: the rest waits for the next start";
    // Out of asks, the service must be back in the state in which it takes the player's purchases,
    // and not be stuck in a restore.
    EXPECT_EQ(game.service().getState(), CPurchaseService::STATE_USER_TRANSACTIONS);

    // A purchase paid now has not been asked about again yet.
    const std::size_t before = asked.size();
    game.buy("coins_1", CTransaction::CURRENCY_REAL_MONEY);
    game.wait(0.3);
    game.store->events.emit(paid(receiptOf("new"), "com.example.vespry.coins_1"));
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    EXPECT_TRUE(game.waitUntil([&] { return store->restores > static_cast<int>(before); }, 5 * 60));
}

TEST(PurchaseService, ANewLoginAsksAtOnceAboutAPurchaseThatTheServerCouldNotAnswer) {
    struct Case {
        const char* what;
        double downSeconds;
        /// Another purchase, paid and credited once the server is back.
        bool thenAnother;
    };
    // Twenty minutes of a server that is down use up the repeated asks, so what comes after the
    // login is due to the login alone.
    constexpr double REPEATS_SPENT_SECONDS = 20 * 60;
    for (const Case& test :
         {Case{"the connection hung while it was verified, and the next ask is far", 0, false},
          Case{"the server stayed down until no ask was left", REPEATS_SPENT_SECONDS, false},
          Case{"no ask was left, and another purchase went through since", REPEATS_SPENT_SECONDS, true}}) {
        const auto store = std::make_shared<FakeStore>();
        store->unfinished.push_back(paid(receiptOf("hung")));
        PurchaseGame game(store, [&] { store->events.emit(store->unfinished.front()); });
        // With 0 seconds this returns at once and leaves the first verification hanging, which is
        // what the first case needs.
        keepTheServerDown(game, test.downSeconds);
        if (test.thenAnother) {
            game.buy("coins_1", CTransaction::CURRENCY_REAL_MONEY);
            game.wait(0.3);
            game.store->events.emit(paid(receiptOf("another"), "com.example.vespry.coins_1"));
            game.confirm(ValueMap{{"coins", 176000}, {"sku", "coins_1"}});
            ASSERT_EQ(store->finished.size(), 1u) << test.what;
            // Removes the other purchase's receipt, so that the check further down sees only what
            // happens to "hung".
            store->finished.clear();
        }
        // The game gives up on the connection, which ends the verification under way unanswered.
        game.send(SERVER_LOG_OUT);
        game.wait(1);
        // Both counts are taken after the logout has settled, so the differences below come from
        // the login.
        const int restores = store->restores;
        const int verifications = game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID);

        game.send(SERVER_LOG_IN_RESPONSE);
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) > verifications; }, 5))
            << test.what;
        // Exactly one ask: the login must not add a second one to an ask that was still planned.
        EXPECT_EQ(store->restores, restores + 1) << test.what;
        EXPECT_EQ(game.sentForVerification()->id, "hung") << test.what;
        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL,
                  {{CPurchaseService::RECEIPT_VERDICT, CPurchaseService::CREDITED_BEFORE}});
        EXPECT_THAT(store->finished, testing::ElementsAre(receiptOf("hung"))) << test.what;

        // A login with nothing unanswered asks the store nothing.
        game.send(SERVER_LOG_IN_RESPONSE);
        game.wait(1);
        // The fake store would still report "hung" if it were asked, so the unchanged count shows
        // that the login did not ask.
        EXPECT_EQ(store->restores, restores + 1) << test.what;
    }
}

TEST(PurchaseService, APaidPurchaseWithNothingUnderWayIsVerifiedAndAnnouncedWithWhatTheServerCredited) {
    const auto store = std::make_shared<FakeStore>();
    // Reported at the start, before the service begins.
    PurchaseGame game(store, [&] { store->events.emit(paid(receiptOf("early"))); });
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1);
    EXPECT_EQ(game.sentForVerification()->id, "early");
    EXPECT_EQ(game.sentForVerification()->productDetails, "restoring transaction");
    // The same receipt comes again while it is being verified. It must neither start a second
    // verification nor be announced twice, which the counts below check.
    game.store->events.emit(paid(receiptOf("early")));
    game.confirm(ValueMap{{"coins", 60000}, {"sku", "coins_0"}});
    EXPECT_EQ(game.tasks().last(TRACK)["label"], PKMetricsConstants::LABEL_CONFIRMED);
    // The profile was read before the server credited it.
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 1);
    EXPECT_EQ(game.announcedSku(), "coins_0");
    game.wait(0.3);
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1) << "a report again is not a purchase";

    // A logout ends the purchase while the player pays at the store.
    game.buy("coins_1", CTransaction::CURRENCY_REAL_MONEY);
    game.wait(0.3);
    game.send(SERVER_LOG_OUT);
    game.wait(0.3);
    EXPECT_FALSE(game.isLocked());
    // The product matches the purchase that the logout ended, but that one is gone. The receipt is
    // verified as a restored purchase, hence the empty sku below.
    game.store->events.emit(paid(receiptOf("late"), "com.example.vespry.coins_1"));
    game.wait(0.3);
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 2);
    EXPECT_EQ(game.sentForVerification()->id, "late");
    EXPECT_TRUE(game.sentForVerification()->productSku.empty());

    // A request waits for the verification under way.
    game.buy("coins_0", CTransaction::CURRENCY_REAL_MONEY);
    game.wait(0.3);
    // The one purchase here is coins_1 from before the logout. The request for coins_0 follows
    // only when "late" has been confirmed.
    EXPECT_EQ(game.store->purchases.size(), 1u);
    game.confirm(ValueMap{{"coins", 176000}, {"sku", "coins_1"}});
    game.wait(0.3);
    EXPECT_EQ(game.store->purchases.size(), 2u);
    // One success for "early" and one for "late". The purchase of coins_0 has only reached the
    // store and has not been paid.
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 2);
    EXPECT_EQ(game.announcedSku(), "coins_1");
    EXPECT_EQ(game.store->finished.size(), 2u);
}

TEST(PurchaseService, ARestoreAlwaysEndsInALaterUpdate) {
    struct Case {
        const char* what;
        std::shared_ptr<FakeStore> store;
        bool reportsOne;
        /// The server hears of nothing until the next login.
        bool loggedOut = false;
    };
    for (const Case& test :
         {Case{"no store", nullptr, false}, Case{"nothing to restore", std::make_shared<FakeStore>(), false},
          Case{"one purchase to restore", std::make_shared<FakeStore>(), true},
          Case{"one purchase to restore, logged out", std::make_shared<FakeStore>(), true, true}}) {
        PurchaseGame game(test.store);
        // The service asks this function whether the player is logged in, so the test can switch
        // the login by the flag alone, without sending a login task.
        game.service().setLoginCheck([&game] { return game.connector().logged; });
        game.connector().logged = !test.loggedOut;
        if (test.reportsOne)
            game.store->unfinished.push_back(paid(receiptOf("kept")));
        game.send(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST);
        // Even with nothing to restore the end must not come within the request itself, as the one
        // who sent it may not be ready for it yet.
        EXPECT_EQ(game.count(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE), 0) << test.what;
        game.wait(0.3);
        if (test.reportsOne) {
            // Logged in, it is verified first. Logged out, it waits for the login, as handed over now it would hold
            // up the restore and every request until then.
            EXPECT_EQ(game.count(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE), test.loggedOut ? 1 : 0) << test.what;
            if (test.loggedOut) {
                EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 0);
                // Only the flag changes. The service has to notice it in its updates and then take
                // up the purchase that it kept back.
                game.connector().logged = true;
                game.wait(0.3);
            }
            EXPECT_EQ(game.sentForVerification()->id, "kept");
            // Without the sku that it credited there is nothing to announce.
            game.confirm(ValueMap{{"coins", 60000}});
            game.wait(0.3);
            EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 0);
            EXPECT_THAT(game.store->finished, testing::ElementsAre(receiptOf("kept"))) << test.what;
        }
        // Logged out, the restore had already ended before the verification. The count must still
        // be 1, so the purchase that came after it must not end it again.
        EXPECT_EQ(game.count(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE), 1) << test.what;
        EXPECT_EQ(game.service().getState(), CPurchaseService::STATE_USER_TRANSACTIONS) << test.what;
    }
}

TEST(PurchaseService, WithoutAStoreOnlyWhatTheServerCanCreditGoesToIt) {
    PurchaseGame game(nullptr);
    // Both requests are sent at once and served one after the other, so the pack has to wait until
    // the coin package is dealt with.
    game.buy("coins_0", CTransaction::CURRENCY_REAL_MONEY);
    game.buy("powerup_pack_00", CTransaction::CURRENCY_COINS, CTransaction::TYPE_ITEM);
    game.wait(0.5);
    EXPECT_TRUE(game.isLocked());
    game.wait(1);
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME), 0) << "a coin package has no sku to send";
    EXPECT_EQ(game.tasks().last(TRACK)["label"], PKMetricsConstants::LABEL_CANCELLLED);
    EXPECT_TRUE(game.isLocked()) << "the free pack is next";
    // By now 0.5 + 1 + 1.2 = 2.7 seconds have passed, enough for the second request to reach the
    // server as well.
    game.wait(1.2);
    ASSERT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME), 1);
    game.confirm(ValueMap{{"sku", "powerup_pack_00_a"}});
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 1);
    game.wait(0.3);
    EXPECT_FALSE(game.isLocked());
}

TEST(PurchaseService, OfflineWithoutAStoreEveryPurchaseGoesToTheLocalAnswers) {
    PurchaseGame game(nullptr);
    // Switched off only when the lobby has been reached. The same coin package that is cancelled
    // in the test above now goes out as an in-game purchase.
    Config::COMMUNICATION_WITH_SERVER = false;
    game.buy("coins_0", CTransaction::CURRENCY_REAL_MONEY);
    game.wait(1.5);
    EXPECT_EQ(game.count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME), 1);
}

} // namespace
} // namespace vespry
