/*
 * Checks what a purchase or an accepted gift adds to the profile. The tests send the task that
 * reports the success, then read the balances from the profile and the follow-up tasks from the
 * record. Expected amounts come from the loaded rules, which a test can alter through
 * LoadedRules::change to reach a case that they do not contain. Balances add up within a test, so
 * the table of products resets or measures them before each purchase.
 */
#include "ProfileFixture.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/GiftDefinitionMng.h"

#include <gmock/gmock.h>
#include <string>

namespace vespry {

namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

class CreditingTest : public ProfileFixture {
protected:
    /// A purchase that the store reports by itself, such as a restored one, has no price.
    void buy(const std::string& type, const std::string& sku, const std::string& offeredAs = "", double dollars = 4.9) {
        const auto transaction = create<CTransaction>();
        transaction->type = type;
        transaction->productSku = sku;
        transaction->productID = offeredAs;
        // An odd amount that makes its source visible: a product without a sku credits these 77
        // coins, while "coins_1" credits its 176,000 from the rules and ignores them.
        transaction->coinsOffset = 77;
        transaction->dollars = dollars;
        mCenter.send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, {{"transaction", transaction}});
    }

    // Initialised with the fixture, so the player is logged in before the body of a test begins.
    ProfilePlayer& mPlayer = logIn();
};

TEST_F(CreditingTest, EachProductCreditsWhatTheRulesSay) {
    // An empty tracked text means that no tracking task may be sent. The others are endings, so a
    // machine's name may stand before " + 30,000 Coins". For "coins_1" the credit is the sum of
    // both parts: 160,000 + 16,000 = 176,000.
    const struct {
        const char* type;
        const char* sku;
        double coins;
        int powerups;
        int cards;
        const char* tracked;
    } cases[] = {
        {"", "coins_1", 176000, 0, 0, "160,000 Coins (+16,000 Free)"},
        {"", "", 77, 0, 0, ""},
        {"item", "unknown", 0, 0, 0, ""},
        {"item", "bet_0", 0, 0, 0, ""},
        {"item", "powerup_pack_02", 0, 10, 0, "10 Boosts"},
        {"item", "powerup_pack_01_3", 0, 4, 0, ""},
        {"item", "scratchCard_2", 0, 0, 5, "5 Scratchcards"},
        {"machine", "machine_4", 30000, 0, 0, " + 30,000 Coins"},
        {"machine", "unknown", 0, 0, 0, ""},
        {"pack", "pack_m02", 80000, 8, 2, ""},
        {"pack", "unknown", 0, 0, 0, ""},
    };
    for (const auto& [type, sku, coins, powerups, cards, tracked] : cases) {
        SCOPED_TRACE(sku);
        mTasks.clear();
        mPlayer.setCoins(0);
        // Starts at 1 instead of 0 to show that cards are added and not overwritten:
        // "scratchCard_2" has to end at 1 + 5 = 6.
        mPlayer.setScratchcardPending("scratchCard_Paid", 1);
        // Powerups are not reset between the cases, so the gain is measured as a difference.
        const int powerupsBefore = mPlayer.getPowerupsTotal();
        buy(type, sku);

        EXPECT_EQ(mPlayer.getCoins(), coins);
        EXPECT_EQ(mPlayer.getPowerupsTotal() - powerupsBefore, powerups);
        EXPECT_EQ(mPlayer.getScratchcardPending("scratchCard_Paid"), 1 + cards);
        // The display is updated once per purchase, even when the product is unknown and nothing
        // was credited.
        EXPECT_EQ(mTasks.count(UPDATE_HUD), 1);
        // Must stop the test on failure, since the lines below read the task's parameters.
        ASSERT_EQ(mTasks.count(TRACK), *tracked ? 1 : 0);
        if (*tracked) {
            EXPECT_THAT(mTasks.last(TRACK)["params"]["product"].toText(), testing::EndsWith(tracked));
            EXPECT_EQ(mTasks.last(TRACK)["params"]["dollars"].toText(), "$4.9");
        }
    }
    // The order is that of the purchases: "004" belongs to "machine_4", which leaves "001" to the
    // pack bought after it. Unknown products add nothing to the list.
    EXPECT_THAT(mPlayer.getEarlyUnlockedMachines(), testing::ElementsAre("004", "001"));
}

TEST_F(CreditingTest, APurchaseWithoutAPriceIsTrackedAtTheRulesPriceOrWithoutOne) {
    // Takes the price out of the rules as well, so that the last case has none from either source.
    LoadedRules::change("coinsDefinitions", "coins_3", "dollars='0'");
    const struct {
        const char* type;
        const char* sku;
        const char* dollars;
    } cases[] = {
        {"", "coins_1", "$4.9"},
        {"item", "scratchCard_2", "$3.9"},
        {"item", "powerup_pack_02", "$3.9"},
        {"machine", "machine_4", "$2.9"},
        {"", "coins_3", ""},
    };
    for (const auto& [type, sku, dollars] : cases) {
        SCOPED_TRACE(sku);
        mTasks.clear();
        // Not-a-number stands for the missing price; the amount tracked must then come from the
        // rules.
        buy(type, sku, "", NOT_A_NUMBER);
        ASSERT_EQ(mTasks.count(TRACK), 1);
        const Value params = mTasks.last(TRACK)["params"];
        EXPECT_FALSE(params["product"].toText().empty());
        // A missing field and an empty text both count as no price here.
        EXPECT_EQ(params.has("dollars") ? params["dollars"].toText() : "", dollars);
    }
}

TEST_F(CreditingTest, AMachineBoughtTwiceIsListedOnce) {
    buy("machine", "machine_4");
    buy("machine", "machine_4");
    EXPECT_EQ(mPlayer.getEarlyUnlockedMachines().size(), 1U);
    // The coins are credited both times, although the machine is listed once: 2 * 30,000 on top of
    // the 1,000 held after the login.
    EXPECT_EQ(mPlayer.getCoins(), 61000);
    EXPECT_EQ(mTasks.last(PROFILE_MACHINE_EARLY_UNLOCKED)["machineSku"].toText(), "004");
}

TEST_F(CreditingTest, TheFirstPowerupOwnedComesNextAndOnlyTheFreePackStartsItsTimer) {
    // The sku is the variant that is credited, the last argument the product it was offered as.
    buy("item", "powerup_pack_01_3", "powerup_pack_01");
    EXPECT_EQ(mPlayer.mNextPowerup, "powerup_02");
    EXPECT_EQ(mPlayer.getCollectPowerupCompleteCountdown(), 0);
    buy("item", "powerup_pack_00_1", "powerup_pack_00");
    // A powerup is already next in line, so the second pack leaves the choice as it was.
    EXPECT_EQ(mPlayer.mNextPowerup, "powerup_02");
    // The free pack sets a wait of one day, 86,400 seconds; the pack before it left the countdown
    // at 0.
    EXPECT_EQ(mPlayer.getCollectPowerupCompleteCountdownInSeconds(), 24 * 3600);
}

TEST_F(CreditingTest, GiftsCreditByTheirRewardType) {
    const auto accept = [&](const char* sku, const char* subSku = "") {
        mCenter.send(SOCIAL_ACCEPT_GIFT_RESPONSE, {{"giftSku", sku}, {"subSku", subSku}});
    };
    accept("gift_mystery_01");
    accept("unknown");
    accept("gift_coins_01_01");
    // Starting from 1,000 coins, the two known gifts bring 1,000 between them, and the unknown one
    // nothing.
    EXPECT_EQ(mPlayer.getCoins(), 2000);

    LoadedRules::change("giftDefinitions", "gift_mystery_01", "reward='power_up' amount='2'");
    accept("gift_mystery_01", "powerup_gift_01_1");
    accept("gift_mystery_01", "unknown");
    // Two pieces come from the gift whose subSku is known. Had the unknown one been credited too,
    // there would be four.
    EXPECT_EQ(mPlayer.getPowerupAmount("powerup_04"), 2);

    LoadedRules::change("giftDefinitions", "gift_mystery_01", "reward='exp'");
    accept("gift_mystery_01");
    // Experience is taken from the definition of the player's level, not from the gift, so nothing
    // is added until giftRewardExp is set there. The 600 points then suffice for level 2.
    EXPECT_EQ(mPlayer.getXP(), 0);
    LoadedRules::change("levelDefinitions", "level_1", "giftRewardExp='600'");
    accept("gift_mystery_01");
    EXPECT_EQ(mPlayer.getXPLevel(), 2);
}

} // namespace

} // namespace vespry
