/*
 * Buys test products and follows each order from receipt to credit. A purchase's receipt and
 * signature go to the confirm route, which records the order as owed, and the account is paid only
 * when the client next asks for PendingTransaction or uprofile. The tests keep to that order and
 * check each stage: verifying creates nothing to pay, confirming adds no coins, and crediting
 * happens once. The confirm status tells the cases apart: 0 for owed, 1 for another account's
 * order, 2 for already credited, 3 for a receipt that fails its check.
 */
#include "ServerFixture.h"
#include "base/Json.h"
#include "base/Strings.h"

namespace vespry::server {
namespace {

class StoreTest : public ServerFixture {
protected:
    Value buy(const std::string& sku) {
        // The product id is in lower case, so scratchCard_2 is asked for as scratchcard_2, while
        // the answers compared below keep the sku's own spelling.
        return client.get("store/purchase", {{"productId", "com.example.vespry." + toLower(sku)}}).json();
    }

    static Url::Variables proof(const Value& purchase) {
        return {{"receiptData", purchase["receipt"].toText()}, {"signature", purchase["signature"].toText()}};
    }

    static std::string orderOf(const Value& purchase) {
        // The receipt is JSON held as text inside the JSON answer, so it takes a second parse to
        // reach the order id. The text itself must stay untouched for the signature to match.
        return (*Json::parse(purchase["receipt"].toText()))["orders"][0]["orderId"].toText();
    }

    Value confirm(const Value& purchase) {
        return client.call("api/android/confirm", proof(purchase)).json()["status"];
    }

    Value buyAndFetch(const std::string& sku) {
        EXPECT_EQ(confirm(buy(sku)), 0);
        // No order is named here, so the answer is about the latest one confirmed.
        return client.act("PendingTransaction");
    }
};

TEST_F(StoreTest, AReceiptPaysOnceAndWhenTheClientIsTold) {
    const Coins start = player().coins;
    const Value purchase = buy("coins_1");
    EXPECT_TRUE((*Json::parse(purchase["receipt"].toText()))["orders"][0]["orderId"].isText());
    EXPECT_EQ(client.call("api/android/verify", proof(purchase)).status, 200);
    EXPECT_FALSE(client.act("PendingTransaction").has("coins"));

    EXPECT_EQ(confirm(purchase), 0);
    EXPECT_EQ(confirm(purchase), 0);
    // A copy that joins with a new device acts as a second account, while the original client
    // stays logged in to the first.
    ProtocolClient thief = client;
    thief.join(thief.newDevice());
    EXPECT_EQ(thief.call("api/android/confirm", proof(purchase)).json()["status"], 1);
    EXPECT_FALSE(thief.act("PendingTransaction").has("coins"));
    EXPECT_EQ(client.act("zero")["coins"], start);

    // The local constant hides the fixture's method of the same name, hence this->. The order
    // confirmed before this call must still be owed after it.
    this->start();
    EXPECT_EQ(client.act("PendingTransaction"),
              Value(ValueMap{{"coins", 176000}, {"sku", "coins_1"}, {"orderId", orderOf(purchase)}}));
    // Credited, so that the store may be told to finish it: nothing pays twice.
    EXPECT_EQ(confirm(purchase), 2);
    EXPECT_FALSE(client.act("PendingTransaction").has("coins"));
    EXPECT_EQ(player().coins, start + 176000);
}

TEST_F(StoreTest, EveryKindOfProductIsCredited) {
    // Replacing the whole player drops what it owned before, so the power-ups can be compared with
    // one pack's contents and the final coins with an absolute sum.
    edit([](Player& player) { player = {.tutorialCompleted = true}; });
    const Value pack = buyAndFetch("powerup_pack_02");
    EXPECT_EQ(pack["coins"], 0);
    EXPECT_FALSE(player().powerups.empty());
    // The answer names the variant that was credited, so the contents are looked up by its sku and
    // not by the product bought.
    EXPECT_EQ(player().powerups, rules.packContents.get(pack["sku"].toText()));
    EXPECT_EQ(buyAndFetch("scratchCard_2")["sku"], "scratchCard_2");
    buyAndFetch("machine_1");
    buyAndFetch("pack_m02");

    const Value profile = client.act("uprofile");
    EXPECT_EQ(profile["premiumScratchcardRemaining"], 5 + 2);
    EXPECT_EQ(profile["earlyUnlockedMachines"], Value(ValueList{"001"}));
    EXPECT_EQ(profile["coins"], 2 * 80000);
}

TEST_F(StoreTest, TheLatestOrderOrTheOneNamedIsReportedAndAForgottenOneComesWithTheProfile) {
    // Never fetched by name: the next order is reported in its place, and these 60000 coins are
    // looked for in the profile at the end.
    confirm(buy("coins_0"));
    EXPECT_EQ(buyAndFetch("scratchCard_1")["sku"], "scratchCard_1");
    const Value named = buy("coins_1");
    confirm(named);
    // Confirmed after the named order, so an answer that ignored the orderId would report this
    // one.
    confirm(buy("scratchCard_2"));
    // The one named, and not the latest.
    EXPECT_EQ(client.act("PendingTransaction", ValueMap{{"orderId", orderOf(named)}})["orderId"], orderOf(named));
    EXPECT_EQ(client.act("PendingTransaction", ValueMap{{"orderId", orderOf(named)}}),
              Value(ValueMap{{"sku", "coins_1"}, {"orderId", orderOf(named)}, {"creditedBefore", true}}))
        << "delivered already";
    EXPECT_EQ(client.act("uprofile")["coins"], rules.settings.initialCoins + 60000 + 176000);
    EXPECT_FALSE(client.act("PendingTransaction").has("coins"));
}

TEST_F(StoreTest, AnOrderNamedAfterAProfilePaidItIsToldAsCreditedBeforeToItsAccountAlone) {
    const Coins start = player().coins;
    const Value paid = buy("powerup_pack_02");
    const Value waiting = buy("coins_1");
    const Value unconfirmed = buy("coins_0");
    confirm(paid);
    confirm(waiting);
    // Both confirmed orders are settled here. The power-up pack adds no coins and the unconfirmed
    // order is not owed, so the balance grows by coins_1 alone.
    const Value credited = client.act("uprofile")["coins"];
    EXPECT_EQ(credited, start + rules.products.get("coins_1").coins) << "the profile pays every order owed";

    EXPECT_EQ(client.act("PendingTransaction", ValueMap{{"orderId", orderOf(paid)}}),
              Value(ValueMap{{"sku", "powerup_pack_02"}, {"orderId", orderOf(paid)}, {"creditedBefore", true}}))
        << "the product, not the variant that the profile credited";
    ProtocolClient other = client;
    other.join(other.newDevice());
    // Two orders that must not be told: the client's own that was never confirmed, and a confirmed
    // one asked for by another account. Both get an empty answer, not an error.
    for (const auto& [asker, purchase] : {std::pair{&client, &unconfirmed}, std::pair{&other, &waiting}})
        EXPECT_EQ(asker->act("PendingTransaction", ValueMap{{"orderId", orderOf(*purchase)}}), Value(ValueMap{}));
    EXPECT_EQ(client.act("uprofile")["coins"], credited) << "nothing is paid twice";
}

TEST_F(StoreTest, ForgedReceiptsAndUnknownProductsAreRefused) {
    const Value purchase = buy("coins_0");
    // Each change spoils one part of a genuine proof: a dearer product under the old signature,
    // the signature of another order, a signature with extra digits, and text that is no
    // signature.
    for (const ValueMap& change :
         std::vector<ValueMap>{{{"receipt", replaceAll(purchase["receipt"].toText(), "coins_0", "coins_5")}},
                               {{"signature", buy("coins_0")["signature"]}},
                               {{"signature", purchase["signature"].toText() + "00"}},
                               {{"signature", "not hex"}}}) {
        // Said in the answer: an HTTP error may come from anything on the way.
        for (const char* route : {"api/android/verify", "api/android/confirm"})
            EXPECT_EQ(client.call(route, proof(with(purchase.map(), change))).json()["status"], 3) << Value(change);
    }
    EXPECT_FALSE(client.act("PendingTransaction").has("coins"));
    // An unknown product fails at the purchase, before there is a receipt to confirm.
    EXPECT_TRUE(buy("coins_9").has("error"));
    EXPECT_TRUE(buy("powerup_pack_00").has("error"));
}

} // namespace
} // namespace vespry::server
