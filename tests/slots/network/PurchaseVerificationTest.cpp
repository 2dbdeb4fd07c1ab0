/*
 * Checks how a store receipt travels from the purchase task through the verify and confirm calls
 * to a credit or a cancel. Tests hand a receipt over on the rig's message center, script one of
 * the two routes, and read the outcome from the recorded tasks and requests. Late answers are made
 * with a verdict's delay, so a purchase can be replaced or logged out while its answer is still on
 * the way. The last test reads the debug log of the same flow for secrets.
 */
#include "NetworkRig.h"
#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "core/purchases/CPurchaseService.h"
#include "core/purchases/CTransaction.h"
#include "core/utils/PKDebug.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char VERIFY[] = "api/android/verify";
constexpr char CONFIRM[] = "api/android/confirm";

// Stands in for the purchase service by sending its confirmation task. The transaction is returned
// so that a test can compare its id with the order credited later.
std::shared_ptr<CTransaction> handOverReceipt(NetworkRig& rig, const std::string& sku = "coins_1",
                                              const std::string& order = "GPA.7") {
    const auto transaction = create<CTransaction>();
    transaction->productID = sku;
    transaction->id = order;
    // The secrets of the rig and of these tests contain "-key", which lets the debug log test look
    // for them with one search.
    transaction->receipt = R"({"orders":"r-key"})";
    transaction->signature = "sig-key";
    rig.center.send(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID, {{"transaction", transaction}});
    return transaction;
}

TEST(PurchaseVerification, VerifiesAndConfirmsTheReceipt) {
    NetworkRig rig;
    // Only the confirmation needs a script: the default empty object is enough for the
    // verification to pass, but not for the confirmation.
    rig.reply(CONFIRM, json(ValueMap{{"status", 0}}));
    ASSERT_TRUE(rig.logInAsGuest());
    handOverReceipt(rig);

    EXPECT_EQ(rig.await(SERVER_ON_RESPONSE),
              Value(ValueMap{{"cmd", "purchaseCreditsStatus"}, {"data", ValueMap{{"orderId", "GPA.7"}}}}));
    // Both calls carry the same variables. The account's number 42 arrives as text, as request
    // variables are texts.
    const Value expected = ValueMap{{"productId", "coins_1"},
                                    {"receiptData", R"({"orders":"r-key"})"},
                                    {"signature", "sig-key"},
                                    {"uid", "42"},
                                    {"token", "a-key"}};
    EXPECT_EQ(rig.lastCall(VERIFY), expected);
    EXPECT_EQ(rig.lastCall(CONFIRM), expected);
}

// A receipt handed over before the login is kept, not dropped: a minute passes without a request,
// and the login alone then sets the verification off.
TEST(PurchaseVerification, WaitsForTheLogin) {
    NetworkRig rig;
    handOverReceipt(rig);
    rig.wait(60);
    EXPECT_TRUE(rig.calledRoutes().empty());
    ASSERT_TRUE(rig.logInAsGuest());
    EXPECT_EQ(rig.calledRoutes().back(), VERIFY);
}

TEST(PurchaseVerification, CancelsOnAnyFailureSayingWhatTheServerSaidOfTheReceipt) {
    struct Case {
        const char* route;
        Verdict verdict;
        /// None when the server could not be asked.
        Value said = {};
    };
    // Each case scripts one route and leaves the other at its default. Only a confirmation with a
    // known "status" gives a verdict on the receipt: 1, 2 and 3 do, while an empty object, the
    // unparsable "OK" and a bare HTTP status leave it none.
    const Case cases[] = {
        // A status may come from anything on the way; only the server's confirmation speaks of the receipt.
        {VERIFY, status(403)},
        {CONFIRM, status(404)},
        {VERIFY, status(503)},
        {VERIFY, silence()},
        {CONFIRM, noConnection()},
        {CONFIRM, json(ValueMap{})},
        {CONFIRM, status(200, "OK")},
        {CONFIRM, json(ValueMap{{"status", 1}}), CPurchaseService::KEPT_FOR_ANOTHER_ACCOUNT},
        {CONFIRM, json(ValueMap{{"status", 3}}), CPurchaseService::REFUSED},
        {CONFIRM, json(ValueMap{{"status", 2}}), CPurchaseService::CREDITED_BEFORE},
    };
    for (const Case& test : cases) {
        NetworkRig rig;
        rig.reply(test.route, test.verdict);
        ASSERT_TRUE(rig.logInAsGuest());
        handOverReceipt(rig);
        const Value cancel = rig.await(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
        // Leaves time for a wrong follow-up to show. For a failed verification, the last route
        // being VERIFY then proves that no confirmation came after it.
        rig.wait(1);
        EXPECT_EQ(rig.calledRoutes().back(), test.route);
        EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 0);
        EXPECT_EQ(cancel[CPurchaseService::RECEIPT_VERDICT], test.said) << rig.calledRoutes().back();
    }
}

TEST(PurchaseVerification, TakesTheNextReceiptStraightAfterAFailure) {
    NetworkRig rig;
    rig.reply(VERIFY, status(403));
    ASSERT_TRUE(rig.logInAsGuest());
    rig.center.sending.connect(rig.lifetime(), [&](Task task, const CNotificationData*) {
        // The next receipt is handed over from inside the cancel itself, when the failed one has
        // barely ended. It meets the same 403, so without the count each cancel would bring on
        // another receipt.
        if (task == PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL && rig.tasks.count(task) == 1)
            handOverReceipt(rig, "coins_2");
    });
    handOverReceipt(rig);
    rig.wait(1);
    EXPECT_EQ(rig.lastCall(VERIFY)["productId"], "coins_2");
}

TEST(PurchaseVerification, AnAnswerThatComesAfterItsPurchaseEndedLeavesTheNextReceiptToItsOwnAnswer) {
    // The purchase service ends a purchase whose credit a profile brought while its receipt was being verified or
    // confirmed, and hands over the next receipt; then the first one's answer comes, whatever it says.
    constexpr double LATE_MS = 5000;
    // Takes the verdict by value, so the delay is set on a copy.
    const auto late = [](Verdict verdict) {
        verdict.delayMs = LATE_MS;
        return verdict;
    };
    struct Case {
        const char* route;
        Verdict answer;
    };
    const Case cases[] = {
        {VERIFY, late(json(ValueMap{}))},
        {VERIFY, late(status(503))},
        {CONFIRM, late(json(ValueMap{{"status", 0}}))},
        {CONFIRM, late(json(ValueMap{{"status", 2}}))},
    };
    for (const Case& test : cases) {
        NetworkRig rig;
        int calls = 0;
        // The second receipt has to succeed, and the default empty object would cancel it at the
        // confirmation.
        rig.routes[CONFIRM] = [](const HttpRequest&) { return json(ValueMap{{"status", 0}}); };
        // Only the first call gets the late answer; later ones go to the script that was there
        // before. VERIFY had none, so "first" is empty for it and the default object is built by
        // hand.
        rig.routes[test.route] = [&, first = rig.routes[test.route]](const HttpRequest& request) {
            if (++calls == 1)
                return test.answer;
            return first ? first(request) : json(ValueMap{});
        };
        ASSERT_TRUE(rig.logInAsGuest());
        handOverReceipt(rig, "coins_1", "GPA.7");
        // The count rises when the request is made, not when its answer lands. So the next receipt
        // comes while the first one's answer is still 5 seconds away.
        while (calls == 0)
            rig.wait(0.1);
        const auto next = handOverReceipt(rig, "coins_2", "GPA.8");

        // Ten seconds, twice the delay, so the late answer has landed before anything is checked.
        rig.wait(2 * LATE_MS / 1000);
        const std::string what =
            fmt::format("{} {} {}", test.route, test.answer.response->status, test.answer.response->body);
        // One call for each receipt. The single response must carry the second order, GPA.8, and
        // even a late 503 must cancel nothing.
        EXPECT_EQ(calls, 2) << what;
        EXPECT_EQ(rig.lastCall(test.route)["productId"], "coins_2") << what;
        EXPECT_EQ(rig.lastCall(CONFIRM)["productId"], "coins_2") << what;
        EXPECT_EQ(rig.tasks.count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 0) << what;
        EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 1) << what;
        EXPECT_EQ(rig.tasks.last(SERVER_ON_RESPONSE)["data"][CPurchaseService::ORDER_ID], next->id) << what;
    }
}

TEST(PurchaseVerification, AnAnswerThatComesAfterALogoutChangesNothing) {
    // The purchase service cancels its purchase at a logout, and the store reports the receipt again at the login.
    constexpr double LATE_MS = 5000;
    for (const char* route : {VERIFY, CONFIRM}) {
        NetworkRig rig;
        int calls = 0;
        rig.routes[CONFIRM] = [](const HttpRequest&) { return json(ValueMap{{"status", 0}}); };
        // Delays the usual answer instead of replacing it, so what arrives after the logout is a
        // success and still must credit nothing.
        rig.routes[route] = [&, first = rig.routes[route]](const HttpRequest& request) {
            Verdict answer = first ? first(request) : json(ValueMap{});
            if (++calls == 1)
                answer.delayMs = LATE_MS;
            return answer;
        };
        ASSERT_TRUE(rig.logInAsGuest());
        handOverReceipt(rig);
        while (calls == 0)
            rig.wait(0.1);
        rig.center.send(SERVER_LOG_OUT);

        rig.wait(2 * LATE_MS / 1000);
        // One call means that the receipt was not sent again by itself after the logout.
        EXPECT_EQ(calls, 1) << route;
        EXPECT_EQ(rig.tasks.count(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL), 0) << route;
        EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 0) << route;
    }
}

TEST(DebugLog, HoldsNoTokenReceiptOrSignature) {
    Config::DEBUG = VelumarConfiguration::mDebug = true;
    NetworkRig rig;
    std::string log;
    PKDebug::lineWritten().connect(rig.lifetime(), [&](std::string_view, std::string_view line) { log += line; });
    VelumarConfiguration::mDebug = false;

    ASSERT_TRUE(rig.logInAsGuest());
    // The body breaks off inside the token, so it does not parse as JSON. The token must stay out
    // of the log even where it cannot be found as a field, and the purchase ends in a cancel.
    rig.reply(CONFIRM, status(200, R"({"token":"cut-key)"));
    handOverReceipt(rig);
    rig.await(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    // Gives the facebook login an account of its own, 9 beside the guest's 42, whose reply brings
    // one more token.
    rig.reply("whois", json(ValueMap{{"userId", 9}, {"token", "k-key"}}));
    ASSERT_TRUE(rig.connect("facebook") && rig.logIn());

    // These lines must be there with just the secret fields left out. They also show that the log
    // was written at all, as an empty one would pass the checks below.
    EXPECT_THAT(log, HasSubstr(R"(>> api/android/verify ( {"productId":"coins_1","uid":"42"} ))"));
    EXPECT_THAT(log, HasSubstr(R"(<< whois ( {"userId":9} ))"));
    EXPECT_THAT(log, HasSubstr(">> transfer"));
    EXPECT_THAT(log, Not(HasSubstr("-key")));
    EXPECT_THAT(log, Not(HasSubstr(NetworkRig::SALT)));
}

} // namespace
} // namespace vespry
