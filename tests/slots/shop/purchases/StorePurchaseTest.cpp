#include "StoreGame.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "platform/Runtime.h"
#include "server/http/Fault.h"
#include "slots/rules/CoinDefinition.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"
#include "support/TestNetwork.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vespry {
namespace {

using Outcome = LocalStore::Outcome;

constexpr std::int64_t START_COINS = 5000;

std::int64_t packageCoins(const std::string& sku) {
    const auto package = findDef<CoinDefinition>(sku);
    return static_cast<std::int64_t>(package->getCoins() + package->getFreeCoins());
}

TEST(StorePurchases, CoinsPowerupsAndAnEarlyUnlockAreEachCreditedOnce) {
    const LogCapture log;
    StoreGame game({.debug = true, .coins = START_COINS});
    const std::int64_t coins = packageCoins("coins_1");

    game.buy("coins_1", "", static_cast<double>(coins));
    game.answerStore("btn_accept", "store_purchase");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 1);
    EXPECT_EQ(game.player().getCoins(), START_COINS + coins);
    EXPECT_EQ(game.serverCoins(), START_COINS + coins);

    game.store().script(Outcome::SUCCEED);
    const int powerups = game.player().getPowerupsTotal();
    game.buy("powerup_pack_02", CTransaction::TYPE_ITEM);
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 2);
    EXPECT_GT(game.player().getPowerupsTotal(), powerups);
    int serverPowerups = 0;
    for (const auto& [sku, count] : game.controls().player().powerups)
        serverPowerups += count;
    EXPECT_EQ(game.player().getPowerupsTotal(), serverPowerups);

    game.store().script(Outcome::SUCCEED);
    LobbyWalk::turnTo(game, "007");
    game.tap("btn_unlock");
    game.waitForUnlock();
    EXPECT_EQ(game.successes(), 3);
    EXPECT_THAT(game.controls().player().earlyUnlockedMachines, testing::ElementsAre("007"));
    EXPECT_EQ(game.player().getCoins(), game.serverCoins());

    EXPECT_EQ(game.store().unfinishedCount(), 0u) << "every credited purchase is finished at the store";
    const std::string stored = game.runtime().storage().read(LocalStore::FILE_NAME).value_or("");
    for (const auto& purchase : game.tasks().payloads(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)) {
        const auto transaction = purchase["transaction"].as<CTransaction>();
        EXPECT_FALSE(transaction->signature.empty());
        EXPECT_FALSE(log.contains(transaction->signature)) << "a signature is proof of payment";
        EXPECT_FALSE(log.contains(transaction->receipt));
    }
}

TEST(StorePurchases, EveryWayOfFailingUnlocksTheScreenAndCreditsNothing) {
    StoreGame game({.coins = START_COINS});
    const auto expectNothingCredited = [&](const char* why) {
        EXPECT_FALSE(game.isLocked()) << why;
        EXPECT_EQ(game.successes(), 0) << why;
        EXPECT_EQ(game.serverCoins(), START_COINS) << why;
        EXPECT_EQ(game.player().getCoins(), START_COINS) << why;
    };

    game.buy("coins_0");
    game.answerStore("btn_cancel");
    game.waitForUnlock();
    expectNothingCredited("cancelled");

    game.store().script(Outcome::FAIL);
    game.buy("coins_0");
    game.waitForUnlock();
    expectNothingCredited("a store failure");

    game.localServer().stopListening();
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_0");
    game.waitForUnlock();
    expectNothingCredited("the store's server is down, so nothing is paid");
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
    game.localServer().startListening();

    // Paid, but the game server can't be asked: the purchase stays with the store, and a restore credits it.
    game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/verify", .code = 503});
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_0");
    game.waitForUnlock();
    expectNothingCredited("the server could not verify");
    EXPECT_EQ(game.store().unfinishedCount(), 1u);

    game.controls().clearFaults();
    game.send(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST);
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE), 0) << "not inside the request";
    game.waitForTask(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(1);
    EXPECT_EQ(game.successes(), 1) << "a restored purchase is announced, and so credited";
    EXPECT_EQ(game.serverCoins(), START_COINS + packageCoins("coins_0"));
    EXPECT_EQ(game.player().getCoins(), game.serverCoins()) << "the rebuilt lobby shows the credit";
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
}

/// The coins, power-ups and early machines of one side, for comparing the sides.
std::string holdings(double coins, const auto& powerups, const std::vector<std::string>& machines) {
    std::map<std::string, int> stock;
    for (const auto& [sku, count] : powerups) {
        if (count != 0)
            stock[std::string(sku)] = count;
    }
    return fmt::format("{:.0f} coins, power-ups {}, machines {}", coins, stock, machines);
}

std::string serverHoldings(const StoreGame& game) {
    const server::Player player = game.controls().player();
    return holdings(static_cast<double>(player.coins), player.powerups, player.earlyUnlockedMachines);
}

std::string playerHoldings(const StoreGame& game) {
    const ProfilePlayer& player = game.player();
    return holdings(player.getCoins(), player.getAllPowerupsTotalAmount(), player.getEarlyUnlockedMachines());
}

TEST(StorePurchases, WhatTheServerCouldNotVerifyIsCreditedToBothSidesAtTheNextStart) {
    struct Case {
        const char* sku;
        const char* type;
    };
    for (const Case& test : {Case{"coins_1", ""}, Case{"powerup_pack_02", CTransaction::TYPE_ITEM},
                             Case{"machine_7", CTransaction::TYPE_MACHINE}}) {
        const TempDirectory storage;
        std::string unpaid;
        {
            StoreGame game({.dataDir = storage.path(), .coins = START_COINS});
            game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/verify", .code = 503});
            game.store().script(Outcome::SUCCEED);
            game.buy(test.sku, test.type);
            game.waitForUnlock();
            ASSERT_EQ(game.store().unfinishedCount(), 1u) << test.sku;
            unpaid = serverHoldings(game);
        }
        // The store reports it again, after the profile has been read.
        StoreGame game({.dataDir = storage.path()});
        game.wait(2);
        EXPECT_NE(serverHoldings(game), unpaid) << test.sku;
        EXPECT_EQ(playerHoldings(game), serverHoldings(game)) << test.sku;
        EXPECT_EQ(game.successes(), 1) << test.sku;
        EXPECT_EQ(game.store().unfinishedCount(), 0u) << test.sku;
    }
}

TEST(StorePurchases, APurchasePaidBeforeTheGameEndedIsCreditedAtTheNextStartAndOnlyOnce) {
    const TempDirectory storage;
    std::shared_ptr<CTransaction> paid;
    std::int64_t credited = 0;
    {
        StoreGame game({.dataDir = storage.path(), .coins = START_COINS});
        credited = START_COINS + packageCoins("coins_1");
        game.store().script(Outcome::SUCCEED);
        game.buy("coins_1");
        paid = game.waitForTask(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)["transaction"].as<CTransaction>();
        EXPECT_EQ(game.serverCoins(), START_COINS);
    }
    {
        StoreGame game({.dataDir = storage.path()});
        game.wait(2);
        EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 1);
        EXPECT_EQ(game.serverCoins(), credited);
        EXPECT_EQ(game.player().getCoins(), credited) << "the profile was read before the server credited it";
        EXPECT_EQ(game.store().unfinishedCount(), 0u);
        EXPECT_FALSE(game.isLocked());
    }

    // The same receipt once more, and one whose product has been changed: neither pays.
    const std::string forged = replaceAll(paid->receipt, "coins_1", "coins_5");
    ASSERT_NE(forged, paid->receipt);
    const auto entry = [&](const std::string& receipt) {
        return ValueMap{{"receipt", receipt}, {"itemId", paid->itemId}, {"signature", paid->signature}};
    };
    storage.write(LocalStore::FILE_NAME, Json::write(ValueList{entry(paid->receipt), entry(forged)}));
    StoreGame game({.dataDir = storage.path()});
    game.wait(2);
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 2);
    EXPECT_EQ(game.store().unfinishedCount(), 0u) << "the credited one is finished, and so is the refused one";
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);
    EXPECT_FALSE(game.isLocked());
}

TEST(StorePurchases, AnEarlierOrderCreditedDuringAPurchaseLeavesThatPurchaseToItsOwnAnswer) {
    using server::Fault;
    StoreGame game({.coins = START_COINS});
    // The server takes the first order and its answer is lost: the store keeps it, and the server credits it with the
    // next profile.
    game.controls().addFault({.kind = Fault::LOST_REPLY, .route = "api/android/confirm"});
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_0");
    game.waitForUnlock();
    ASSERT_EQ(game.controls().orders().size(), 1u);

    // A profile is read while the next purchase is being verified, and that one's confirmation fails once.
    game.controls().addFault({.kind = Fault::HTTP_ERROR, .route = "api/android/confirm"});
    Lifetime readingProfiles;
    game.messageCenter().sending.connect(readingProfiles, [&](Task task, const CNotificationData*) {
        if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)
            game.send(SERVER_PROFILE_REQUEST);
    });
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_1");
    game.waitForUnlock();
    readingProfiles.renew();
    ASSERT_THAT(
        game.tasks().orderOf({PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL}),
        testing::ElementsAre(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM,
                             PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL))
        << "the first order's credit came during the verification";

    // Both are asked about again, and each is credited once.
    constexpr double REPEATED_SECONDS = 60;
    game.wait(REPEATED_SECONDS);
    const std::int64_t credited = START_COINS + packageCoins("coins_0") + packageCoins("coins_1");
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);
    const auto orders = game.controls().orders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_TRUE(orders[0].delivered && orders[1].delivered);
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
    EXPECT_FALSE(game.isLocked());
}

/// Every verification of a receipt answers that much later than the server.
void verifyLate(StoreGame& game, double delayMs) {
    game.network().intercept([&game, delayMs](const HttpRequest& request) {
        const bool verification = request.url.find("api/android/verify") != std::string::npos;
        return TestNetwork::Verdict{game.network().forward(request), verification ? delayMs : 0};
    });
}

/// Two paid purchases wait at the store: the server booked the first one's order, whose confirmation's answer was lost,
/// and could not verify the second. Verifications answer late, and a profile read while the first receipt is verified
/// brings its credit, so that the purchase service ends it and hands the second one over before the first one's
/// verification has answered.
TEST(StorePurchases, AReceiptHandedOverWhileTheOneBeforeIsStillBeingVerifiedGetsItsOwnVerification) {
    using server::Fault;
    constexpr double LATE_VERIFICATION_MS = 3000;
    // Until the store has been asked again for its unfinished purchases, and both have been verified and credited.
    constexpr double SETTLED_SECONDS = 3 * 60;
    StoreGame game({.coins = START_COINS});
    game.controls().addFault({.kind = Fault::LOST_REPLY, .route = "api/android/confirm"});
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_0");
    game.waitForUnlock();
    game.controls().addFault({.kind = Fault::HTTP_ERROR, .route = "api/android/verify", .code = 503});
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_1");
    game.waitForUnlock();
    ASSERT_EQ(game.store().unfinishedCount(), 2u);
    ASSERT_EQ(game.controls().orders().size(), 1u);

    verifyLate(game, LATE_VERIFICATION_MS);
    Lifetime readingProfile;
    game.messageCenter().sending.connect(readingProfile, [&](Task task, const CNotificationData*) {
        if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) {
            readingProfile.renew();
            game.send(SERVER_PROFILE_REQUEST);
        }
    });
    ASSERT_TRUE(game.waitUntil([&] { return game.store().unfinishedCount() == 0; }, SETTLED_SECONDS))
        << "a receipt stays unfinished at the store";
    game.waitForUnlock();
    const std::int64_t credited = START_COINS + packageCoins("coins_0") + packageCoins("coins_1");
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);

    game.network().intercept({});
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_2");
    game.waitForUnlock();
    EXPECT_EQ(game.player().getCoins(), credited + packageCoins("coins_2")) << "a later purchase goes through";
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
}

/// The game loses its login while a receipt is being verified, and the player reloads before the verification has
/// answered, or after: the purchase service has cancelled the purchase, and the store reports the receipt again at the
/// login.
TEST(StorePurchases, AReceiptVerifiedWhenTheLoginWasLostIsVerifiedAgainAfterTheReload) {
    using server::Fault;
    constexpr double LATE_VERIFICATION_MS = 10000;
    constexpr double SETTLED_SECONDS = 2 * 60;
    for (const bool reloadsLate : {false, true}) {
        const char* when = reloadsLate ? "reloaded after the answer" : "reloaded before the answer";
        StoreGame game({.coins = START_COINS});
        verifyLate(game, LATE_VERIFICATION_MS);
        Lifetime losingLogin;
        game.messageCenter().sending.connect(losingLogin, [&](Task task, const CNotificationData*) {
            if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) {
                losingLogin.renew();
                // Every error of the protocol ends the login.
                game.controls().addFault(
                    {.kind = Fault::PROTOCOL_ERROR, .route = "game", .action = "PendingTransaction", .code = 1});
                game.send(SERVER_PROFILE_REQUEST);
            }
        });
        game.store().script(Outcome::SUCCEED);
        game.buy("coins_1");
        game.waitFor("btn_large");
        game.wait(reloadsLate ? 2 * LATE_VERIFICATION_MS / 1000 : 1);
        game.tap("btn_large");
        ASSERT_TRUE(game.waitUntil([&] { return game.store().unfinishedCount() == 0; }, SETTLED_SECONDS))
            << "the receipt stays unfinished at the store, " << when;
        game.waitForState(SlotsFlow::STATE_MENU);
        game.waitForUnlock();
        const std::int64_t credited = START_COINS + packageCoins("coins_1");
        EXPECT_EQ(game.serverCoins(), credited) << when;
        EXPECT_EQ(game.player().getCoins(), credited) << when;
        EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 0)
            << "the answer about the purchase cancelled at the logout changes nothing, " << when;
    }
}

TEST(StorePurchases, AReceiptThatTheServerRefusesIsFinishedAtTheStoreAfterOneQuestion) {
    const TempDirectory storage;
    std::shared_ptr<CTransaction> paid;
    {
        // Paid, and never shown to the server.
        StoreGame game({.dataDir = storage.path(), .coins = START_COINS});
        game.controls().addFault(
            {.kind = server::Fault::HTTP_ERROR, .route = "api/android/", .count = server::Fault::ALWAYS});
        game.store().script(Outcome::SUCCEED);
        game.buy("coins_1");
        paid = game.waitForTask(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)["transaction"].as<CTransaction>();
    }
    const auto entry = [&](const std::string& receipt, const std::string& signature) {
        return ValueMap{{"receipt", receipt}, {"itemId", paid->itemId}, {"signature", signature}};
    };
    const ValueList refused = {entry(replaceAll(paid->receipt, "coins_1", "coins_5"), paid->signature),
                               entry(paid->receipt, paid->signature + "00")};
    storage.write(LocalStore::FILE_NAME, Json::write(refused));
    {
        StoreGame game({.dataDir = storage.path()});
        // Long enough for every repeat of a receipt that the server could not be asked about.
        constexpr double REPEATS_SECONDS = 12 * 60;
        game.wait(REPEATS_SECONDS);
        EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID),
                  static_cast<int>(refused.size()));
        EXPECT_EQ(game.store().unfinishedCount(), 0u);
        EXPECT_EQ(game.successes(), 0);
        EXPECT_TRUE(game.controls().orders().empty());
        EXPECT_EQ(game.serverCoins(), START_COINS);
        EXPECT_EQ(game.player().getCoins(), START_COINS);
        EXPECT_FALSE(game.isLocked());
    }
    StoreGame game({.dataDir = storage.path()});
    game.wait(2);
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID), 0) << "nothing is asked again";
}

TEST(StorePurchases, APurchaseThatTheServerCouldNotAnswerIsCreditedOnceWithoutARestart) {
    using server::Fault;
    struct Case {
        Fault fault;
        /// The game offers to reload, and the player does.
        bool losesTouch = false;
        /// The free power-up pack waits behind the purchase, and so is asked for once the game has logged out.
        bool freePackBehind = false;
    };
    const Fault lostPoll{
        .kind = Fault::LOST_REPLY, .route = "game", .action = "PendingTransaction", .count = Fault::ALWAYS};
    const Case cases[] = {
        {{.kind = Fault::HTTP_ERROR, .route = "api/android/verify"}},
        {{.kind = Fault::LOST_REPLY, .route = "api/android/confirm"}},
        // Something on the way answers as if the server turned the receipt down.
        {{.kind = Fault::HTTP_ERROR, .route = "api/android/verify", .code = 404}},
        {{.kind = Fault::HTTP_ERROR, .route = "api/android/confirm", .code = 403}},
        {lostPoll, true},
        {lostPoll, true, true},
    };
    constexpr double BACK_SECONDS = 40;
    constexpr double RELOADED_SECONDS = 10;
    for (const Case& test : cases) {
        const std::string what = fmt::format("{} {} {}{}", test.fault.route, test.fault.action, test.fault.code,
                                             test.freePackBehind ? " with the free pack behind" : "");
        StoreGame game({.coins = START_COINS});
        const std::int64_t credited = START_COINS + packageCoins("coins_1");
        game.controls().addFault(test.fault);
        game.store().script(Outcome::SUCCEED);
        game.buy("coins_1");
        if (test.freePackBehind)
            game.takeFree("powerup_pack_00");
        game.waitForUnlock();
        game.controls().clearFaults();
        if (test.losesTouch) {
            game.waitFor("btn_large");
            game.wait(1);
            game.tap("btn_large");
        }
        // Logged in again, the game asks at once about what it could not: it does not wait for the next repeat.
        game.wait(test.losesTouch ? RELOADED_SECONDS : BACK_SECONDS);
        EXPECT_EQ(game.serverCoins(), credited) << what;
        EXPECT_EQ(game.player().getCoins(), credited) << what;
        EXPECT_EQ(game.store().unfinishedCount(), 0u) << what;
        EXPECT_FALSE(game.isLocked()) << what;
    }
}

/// A login replaces the session, and the answers still on their way in the old one are lost with it: here the credit of
/// an order that the server has just confirmed, which the server books all the same.
TEST(StorePurchases, ALoginWhileTheCreditIsOnItsWayGivesThePurchaseInTheLobbyAndOnAMachine) {
    // Long enough for the login to come first.
    constexpr double CREDIT_DELAY_MS = 1000;
    // Until the poll for the credit has run out and the store's purchase has been asked about again.
    constexpr double SETTLED_SECONDS = 5 * 60;
    for (const bool onMachine : {false, true}) {
        const char* where = onMachine ? "on a machine" : "in the lobby";
        StoreGame game({.coins = START_COINS});
        if (onMachine)
            LobbyWalk::play(game, "000");
        bool credited = false;
        game.network().intercept([&](const HttpRequest& request) {
            const bool credit = TestNetwork::carries(request, R"("PendingTransaction")");
            HttpResponse response = game.network().forward(request);
            const auto orders = game.controls().orders();
            credited |= credit && !orders.empty() && orders[0].delivered;
            return TestNetwork::Verdict{std::move(response), credit ? CREDIT_DELAY_MS : 0};
        });
        game.store().script(Outcome::SUCCEED);
        game.buy("powerup_pack_02", CTransaction::TYPE_ITEM);
        ASSERT_TRUE(game.waitUntil([&] { return credited; })) << where;
        game.network().intercept({});
        game.send(SERVER_LOG_IN);
        ASSERT_TRUE(
            game.waitUntil([&] { return !game.isLocked() && game.store().unfinishedCount() == 0; }, SETTLED_SECONDS))
            << where;
        game.waitForState(SlotsFlow::STATE_MENU);
        const auto orders = game.controls().orders();
        ASSERT_EQ(orders.size(), 1u) << where;
        EXPECT_TRUE(orders[0].delivered) << where;
        EXPECT_EQ(playerHoldings(game), serverHoldings(game)) << where;
    }
}

/// The game logs in again over a live session while the answer to an in-game purchase is on its way: the new login ends
/// the old session, and the answer with it, though the server has booked the purchase.
TEST(StorePurchases, ALoginOverTheSessionEndsTheInGamePurchaseThatItLeftUnanswered) {
    // Long enough for the login to come first.
    constexpr double ANSWER_DELAY_MS = 3000;
    StoreGame game({.coins = START_COINS});
    bool booked = false;
    game.network().intercept([&](const HttpRequest& request) {
        const bool purchase = TestNetwork::carries(request, R"("ipurchase")");
        booked |= purchase;
        return TestNetwork::Verdict{game.network().forward(request), purchase ? ANSWER_DELAY_MS : 0};
    });
    game.takeFree("powerup_pack_00");
    ASSERT_TRUE(game.waitUntil([&] { return booked; }));
    game.network().intercept({});
    game.send(SERVER_LOG_IN);
    game.waitForUnlock();
    game.waitForState(SlotsFlow::STATE_MENU);

    game.store().script(Outcome::SUCCEED);
    game.buy("coins_1");
    game.waitForUnlock();
    EXPECT_EQ(game.serverCoins(), START_COINS + packageCoins("coins_1")) << "a later purchase goes through";
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
    EXPECT_EQ(playerHoldings(game), serverHoldings(game));
}

/// A login while a purchase is verified: the reply that brings the profile read after it is lost, and the game posts
/// that request again together with the one for the purchase's credit, so that the profile, which the server reckoned
/// before the credit, comes in the same reply as the credit. The lobby is built from that profile.
TEST(StorePurchases, ACreditThatComesWithAProfileReckonedBeforeItReachesThePlayer) {
    using server::Fault;
    // The receipt is confirmed after the server has answered the profile for the first time.
    constexpr double VERIFICATION_DELAY_MS = 1000;
    StoreGame game({.coins = START_COINS});
    Lifetime loggingIn;
    game.messageCenter().sending.connect(loggingIn, [&](Task task, const CNotificationData*) {
        if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) {
            loggingIn.renew();
            game.controls().addFault({.kind = Fault::LOST_REPLY, .route = "game", .action = "uprofile"});
            game.send(SERVER_LOG_IN);
        }
    });
    verifyLate(game, VERIFICATION_DELAY_MS);
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_1");
    game.waitForUnlock();
    game.waitForState(SlotsFlow::STATE_MENU);
    game.network().intercept({});
    game.wait(1);
    const std::int64_t credited = START_COINS + packageCoins("coins_1");
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
}

/// A login over the session while a receipt is verified and a profile is awaited, and the login answers late: the
/// receipt is confirmed as soon as the new session has begun, and the profile asked again then pays the order that the
/// server has just booked. The purchase hears of its credit all the same, and ends at once.
TEST(StorePurchases, AProfileAskedAgainAfterALoginTellsThePurchaseUnderWayOfItsCredit) {
    constexpr double VERIFICATION_DELAY_MS = 1000;
    // So that the login ends the session first.
    constexpr double PROFILE_DELAY_MS = 2000;
    // Longer than the verification, so that the confirmation waits for the new session.
    constexpr double LOGIN_DELAY_MS = 3000;
    // Well within the poll for the credit, which lifts the lock when it runs out, but leaves the receipt unfinished.
    constexpr double SETTLED_SECONDS = 20;
    StoreGame game({.coins = START_COINS});
    bool loggedInAgain = false;
    game.network().intercept([&](const HttpRequest& request) {
        double delayMs = 0;
        if (request.url.find("api/android/verify") != std::string::npos) {
            delayMs = VERIFICATION_DELAY_MS;
        } else if (TestNetwork::carries(request, R"("cmd":"login")")) {
            loggedInAgain = true;
            delayMs = LOGIN_DELAY_MS;
        } else if (!loggedInAgain && TestNetwork::carries(request, R"("uprofile")")) {
            delayMs = PROFILE_DELAY_MS;
        }
        return TestNetwork::Verdict{game.network().forward(request), delayMs};
    });
    Lifetime loggingIn;
    game.messageCenter().sending.connect(loggingIn, [&](Task task, const CNotificationData*) {
        if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) {
            loggingIn.renew();
            game.send(SERVER_PROFILE_REQUEST);
            game.send(SERVER_LOG_IN);
        }
    });
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_1");
    EXPECT_TRUE(
        game.waitUntil([&] { return game.store().unfinishedCount() == 0 && !game.isLocked(); }, SETTLED_SECONDS))
        << "the purchase waits for a credit that the profile has paid already";
    game.waitForState(SlotsFlow::STATE_MENU);
    game.network().intercept({});
    const std::int64_t credited = START_COINS + packageCoins("coins_1");
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 0);
}

/// The skus of the purchases announced to the player.
std::vector<std::string> announced(StoreGame& game) {
    std::vector<std::string> skus;
    for (const Value& purchase : game.tasks().payloads(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS))
        skus.push_back(purchase["transaction"].as<CTransaction>()->productSku);
    return skus;
}

/// Two paid purchases whose confirmations' replies were lost: the server owes both orders, and the store keeps both
/// receipts. When the store is asked again, the older receipt is confirmed, and a profile is read, as a friend's gift
/// accepted reads it, while that reply is still on its way: its question for the credit gets the newer order, and the
/// profile pays the older one as well, silently. The older receipt hears that its order has been paid and ends
/// credited, and a pack bought meanwhile goes through behind it.
TEST(StorePurchases, AReceiptWhoseOrderAProfilePaidEndsCreditedAndThePackBehindItGoesThrough) {
    using server::Fault;
    constexpr double SLOW_CONFIRMATION_MS = 3000;
    // Until the store has been asked again for its unfinished purchases.
    constexpr double ASKED_AGAIN_SECONDS = 2 * 60;
    // Well within the minute that the poll for a credit asks before it gives up.
    constexpr double PACK_SECONDS = 20;
    StoreGame game({.coins = START_COINS});
    for (const char* sku : {"coins_0", "coins_1"}) {
        game.controls().addFault({.kind = Fault::LOST_REPLY, .route = "api/android/confirm"});
        game.store().script(Outcome::SUCCEED);
        game.buy(sku);
        game.waitForUnlock();
    }
    ASSERT_EQ(game.store().unfinishedCount(), 2u);
    const auto owed = game.controls().orders();
    ASSERT_EQ(owed.size(), 2u);
    ASSERT_FALSE(owed[0].delivered || owed[1].delivered);
    ASSERT_THAT(announced(game), testing::IsEmpty());

    bool confirming = false;
    game.network().intercept([&](const HttpRequest& request) {
        const bool confirmation = request.url.find("api/android/confirm") != std::string::npos;
        confirming |= confirmation;
        return TestNetwork::Verdict{game.network().forward(request), confirmation ? SLOW_CONFIRMATION_MS : 0};
    });
    ASSERT_TRUE(game.waitUntil([&] { return confirming; }, ASKED_AGAIN_SECONDS));
    game.send(SERVER_PROFILE_REQUEST);
    game.store().script(Outcome::SUCCEED);
    game.buy("coins_2");
    const std::int64_t credited =
        START_COINS + packageCoins("coins_0") + packageCoins("coins_1") + packageCoins("coins_2");
    // The server credits first, so the player shown never holds more than it.
    bool countedTwice = false;
    EXPECT_TRUE(game.waitUntil(
        [&] {
            countedTwice |= game.player().getCoins() > static_cast<double>(game.serverCoins());
            return game.serverCoins() == credited && !game.isLocked();
        },
        PACK_SECONDS))
        << "the pack waits behind the receipt that the profile paid";
    game.network().intercept({});
    EXPECT_THAT(announced(game), testing::UnorderedElementsAre("coins_0", "coins_1", "coins_2"))
        << "the player is told of both receipts that the profile's read paid";
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_FALSE(countedTwice);
    EXPECT_EQ(game.player().getCoins(), credited);
    EXPECT_EQ(game.store().unfinishedCount(), 0u);
}

/// The replies to the questions for a receipt's credit are lost, after the server has credited it, until the game gives
/// up its login; the player reloads. The logout cancels the purchase, the store reports the receipt again at the next
/// login, and the poll for the credit ends with the session that it asked in.
TEST(StorePurchases, ThePollForTheCreditOfAPurchaseCancelledAtALogoutEndsWithItsSession) {
    using server::Fault;
    // Longer than every question that the poll has left.
    constexpr double POLL_SECONDS = 90;
    StoreGame game({.coins = START_COINS});
    game.controls().addFault(
        {.kind = Fault::LOST_REPLY, .route = "game", .action = "PendingTransaction", .count = Fault::ALWAYS});
    game.store().script(Outcome::SUCCEED);
    const auto paid = game.buy("coins_1");
    game.waitFor("btn_large");
    game.controls().clearFaults();
    ASSERT_FALSE(paid->id.empty());
    int asked = 0;
    game.network().intercept([&](const HttpRequest& request) {
        asked += TestNetwork::carries(request, R"("PendingTransaction")") && TestNetwork::carries(request, paid->id);
        return TestNetwork::Verdict{game.network().forward(request)};
    });
    game.wait(1);
    game.tap("btn_large");
    ASSERT_TRUE(game.waitUntil([&] { return game.store().unfinishedCount() == 0 && !game.isLocked(); }))
        << "the receipt is asked about again at the login";
    game.wait(POLL_SECONDS);
    game.network().intercept({});
    EXPECT_EQ(asked, 0) << "the new session is asked for the credit of a purchase that the logout ended";
    const std::int64_t credited = START_COINS + packageCoins("coins_1");
    EXPECT_EQ(game.serverCoins(), credited);
    EXPECT_EQ(game.player().getCoins(), credited);
}

TEST(StorePurchases, AGameKilledAnywhereInAPurchaseCreditsItOnceAndFinishesItAtTheNextStart) {
    using server::Fault;
    struct KillPoint {
        const char* when;
        /// Keeps the first game at that point.
        std::vector<Fault> faults;
        std::function<bool(StoreGame&)> reached;
    };
    const auto pollFault = [](Fault::Kind kind) {
        return Fault{.kind = kind, .route = "game", .action = "PendingTransaction", .count = Fault::ALWAYS};
    };
    const std::vector<KillPoint> points = {
        {"the store has paid, and the server has not seen the receipt",
         {},
         [](StoreGame& game) { return game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) > 0; }},
        {"the server has taken the order, and not credited it",
         {pollFault(Fault::HTTP_ERROR)},
         [](StoreGame& game) { return !game.controls().orders().empty(); }},
        {"the server has credited it, and the store has not been told",
         {pollFault(Fault::LOST_REPLY)},
         [](StoreGame& game) { return game.serverCoins() > START_COINS; }},
        {"the store has finished it", {}, [](StoreGame& game) { return game.successes() > 0; }},
    };
    for (const KillPoint& point : points) {
        const TempDirectory storage;
        std::int64_t credited = 0;
        {
            StoreGame game({.dataDir = storage.path(), .coins = START_COINS});
            credited = START_COINS + packageCoins("coins_1");
            for (const Fault& fault : point.faults)
                game.controls().addFault(fault);
            game.store().script(Outcome::SUCCEED);
            game.buy("coins_1");
            ASSERT_TRUE(game.waitUntil([&] { return point.reached(game); })) << point.when;
            game.controls().clearFaults();
        }
        for (const char* start : {"the next start", "the start after"}) {
            StoreGame game({.dataDir = storage.path()});
            game.wait(2);
            const auto orders = game.controls().orders();
            ASSERT_EQ(orders.size(), 1u) << point.when << ", at " << start;
            EXPECT_TRUE(orders[0].delivered) << point.when << ", at " << start;
            EXPECT_EQ(game.serverCoins(), credited) << point.when << ", at " << start;
            EXPECT_EQ(game.player().getCoins(), credited) << point.when << ", at " << start;
            EXPECT_EQ(game.store().unfinishedCount(), 0u) << point.when << ", at " << start;
            EXPECT_FALSE(game.isLocked()) << point.when << ", at " << start;
        }
    }
}

} // namespace
} // namespace vespry
