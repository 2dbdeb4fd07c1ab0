#include "ServerFixture.h"
#include "server/game/Tutorial.h"

namespace vespry::server {
namespace {

using RewardsTest = ServerFixture;

ValueMap collect(Coins coins, Coins likeCoins = 0, int friends = 0, Coins friendsCoins = 0) {
    return {{"coins", coins},
            {"likeCoins", likeCoins},
            {"friends", friends},
            {"friendsCoins", friendsCoins},
            {"collectedAmount", coins + likeCoins + friendsCoins}};
}

ValueMap levelArgs(const std::string& sku) {
    return {{"newLevelSku", sku}};
}

int total(const PowerupStock& stock) {
    int count = 0;
    for (const auto& entry : stock)
        count += entry.second;
    return count;
}

TEST_F(RewardsTest, TheTutorialsWinningsAreBookedOnceAndBeforeTheFirstRealSpin) {
    Player expected{.coins = rules.settings.initialCoins};
    replayTutorial(rules, expected, [](const Level&) {});
    ASSERT_EQ(rules.levelByXp(expected.xp).number, 2);
    expected.coins += rules.level(2).rewardCoins;
    skipsTutorial = false;

    client.join(client.newDevice());
    const Value profile = client.act("uprofile");
    EXPECT_EQ(profile["tutorialCompleted"], false);
    EXPECT_EQ(profile["showFreeScratchcard"], false);
    client.act("tutorialCompleted");
    client.act("tutorialCompleted");
    client.act("levelUp", levelArgs("level_2"));
    EXPECT_EQ(client.act("zero")["coins"], expected.coins);
    EXPECT_EQ(player().xp, expected.xp);
    EXPECT_EQ(player().powerups, rules.settings.initialPowerups);

    // This player stays at the machine after the script, and wins a bonus game that the client will not report.
    client.join(client.newDevice());
    const Value spin = forceSpin({.bonusSymbols = 3}, spinArgs(10, "bet_1"));
    EXPECT_EQ(spin["coins"], expected.coins - 2000);
    client.act("tutorialCompleted");
    EXPECT_EQ(player().coins, expected.coins - 2000 + spin["bonusprize"].toInt64() * 200);
}

TEST_F(RewardsTest, ALevelPaysOnceAndOnlyWhenReached) {
    const Coins start = player().coins;
    expectRefused(ErrorCode::NOT_ENOUGH_EXPERIENCE, "levelUp", levelArgs("level_2"));
    expectRefused(ErrorCode::INVALID_PARAMETERS, "levelUp", levelArgs("level_0"));
    edit([&](Player& player) { player.xp = rules.level(3).minXp; });
    edit([](Player& player) { player.level = 1; });
    for (const char* sku : {"level_3", "level_3", "level_2"})
        client.act("levelUp", levelArgs(sku));
    EXPECT_EQ(player().coins, start + 15000);
}

TEST_F(RewardsTest, TheProfilePaysALevelThatWasNeverReported) {
    edit([&](Player& player) { player.xp = rules.level(2).minXp - 1; });
    const Coins coins = forceSpin({})["coins"].toInt64();
    EXPECT_EQ(client.act("uprofile")["coins"], coins + 10000);
    EXPECT_EQ(client.act("uprofile")["coins"], coins + 10000);
}

TEST_F(RewardsTest, ALevelsPowerupsWaitForTheNextProfile) {
    changeRules("levelDefinitions.xml", R"(sku="level_2")", R"(sku="level_2" rewardLevelPowerUp="2")");
    edit([&](Player& player) { player.xp = rules.level(2).minXp - 1; });
    forceSpin({});
    const int before = total(player().powerups);
    client.act("levelUp", levelArgs("level_2"));
    EXPECT_EQ(total(player().powerups), before);
    client.act("uprofile");
    EXPECT_EQ(total(player().powerups), before + 2);
}

TEST_F(RewardsTest, ACardWonOnACardWaitsForTheNextProfile) {
    changeRules("scratchCardDefinitions.xml", "rewardSequence=\"", "rewardSequence=\"token_scratchcard,");
    EXPECT_EQ(client.act("consumeFreeScratchcard")["scratchcards"], 1);
    EXPECT_EQ(player().paidCards, 0);
    EXPECT_EQ(client.act("uprofile")["premiumScratchcardRemaining"], 1);
}

TEST_F(RewardsTest, TheCollectBonusIsCheckedAgainstLevelLikeAndNeighbours) {
    for (const ValueMap& claim : {collect(20001), collect(20000, 5000), collect(20000, 0, 1, 1000),
                                  with(collect(20000), {{"collectedAmount", 30000}})})
        expectRefused(ErrorCode::VALIDATION_ERROR, "collectBonus", claim);

    client.join(client.newSocialUser());
    client.get("social/like", {{"access_token", client.identity.token}});
    for (const ValueMap& claim : {collect(20000, 5001), collect(20000, 0, 5, 5000), collect(20000, 0, 4, 4001)})
        expectRefused(ErrorCode::VALIDATION_ERROR, "collectBonus", claim);
    client.act("collectBonus", collect(20000, 5000, 4, 4000));
    EXPECT_EQ(player().coins, rules.settings.initialCoins + 29000);
}

TEST_F(RewardsTest, TheCollectTimerForgivesADelayedReportButCannotBeRushed) {
    EXPECT_TRUE(client.act("uprofile")["timeSinceLastCollectBonus"].isNone());
    client.act("collectBonus", collect(20000));
    controls().advanceTime(HOUR);
    expectRefused(ErrorCode::VALIDATION_ERROR, "collectBonus", collect(20000));
    client.act("collectBonus", collect(0));
    EXPECT_EQ(client.act("uprofile")["timeSinceLastCollectBonus"], HOUR);

    controls().advanceTime(3 * HOUR - 3 * MINUTE);
    client.act("collectBonus", collect(20000));
    controls().advanceTime(4 * HOUR - 3 * MINUTE);
    expectRefused(ErrorCode::VALIDATION_ERROR, "collectBonus", collect(20000));
    EXPECT_EQ(player().coins, rules.settings.initialCoins + 40000);
}

TEST_F(RewardsTest, OnlyTheFreePackComesWithoutAReceiptAndOnceADay) {
    const auto item = [](const char* sku) { return ValueMap{{"type", "item"}, {"itemSku", sku}}; };
    for (const char* sku : {"powerup_pack_01", "scratchCard_1", "coins_0"})
        expectRefused(ErrorCode::VALIDATION_ERROR, "ipurchase", item(sku));
    expectRefused(ErrorCode::INVALID_PARAMETERS, "ipurchase", ValueMap{{"type", "machine"}});

    edit([](Player& player) { player.powerups.clear(); });
    const std::string variant = client.act("ipurchase", item("powerup_pack_00"))["sku"].toText();
    EXPECT_THAT(variant, testing::StartsWith("powerup_pack_00_"));
    EXPECT_EQ(player().powerups, rules.packContents.get(variant));
    controls().advanceTime(23 * HOUR);
    expectRefused(ErrorCode::VALIDATION_ERROR, "ipurchase", item("powerup_pack_00"));
    controls().advanceTime(HOUR);
    EXPECT_EQ(client.codeOf("ipurchase", item("powerup_pack_00")), 0);
}

TEST_F(RewardsTest, AFreeCardComesOnceADayAndASkipUsesItUp) {
    EXPECT_EQ(client.act("uprofile")["showFreeScratchcard"], true);
    EXPECT_EQ(client.act("consumeFreeScratchcard")["coins"].toNumber(), rules.freeCard.sequence[0].coins * 20000);
    expectRefused(ErrorCode::VALIDATION_ERROR, "consumeFreeScratchcard");
    client.act("skipFreeScratchcard");
    const Value profile = client.act("uprofile");
    EXPECT_EQ(profile["showFreeScratchcard"], false);
    EXPECT_EQ(profile["freeScratchcardIndex"], 1);
    EXPECT_EQ(profile["flags"]["scratchCardTutorialShowed"], true);

    controls().advanceTime(DAY);
    client.act("skipFreeScratchcard");
    EXPECT_EQ(player().freeCardIndex, 2);
    expectRefused(ErrorCode::VALIDATION_ERROR, "consumeFreeScratchcard");
}

TEST_F(RewardsTest, PaidCardsWalkTheirSequenceAndWrap) {
    const auto& sequence = rules.paidCard.sequence;
    edit([&](Player& player) {
        player.paidCards = static_cast<int>(sequence.size()) + 1;
        player.xp = rules.level(2).minXp;
    });
    client.act("skipPremiumScratchcard");
    Player expected = player();
    for (std::size_t i = 0; i <= sequence.size(); ++i) {
        const CardPrize& prize = sequence[i % sequence.size()];
        const Value answer = client.act("consumePremiumScratchcard");
        EXPECT_NEAR(answer["coins"].toNumber(), prize.coins * 21000, 1e-6) << i;
        EXPECT_EQ(std::ssize(answer["powerups"].list()), prize.powerups) << i;
        expected.coins += answer["coins"].toInt64();
        for (const Value& sku : answer["powerups"].list())
            ++expected.powerups[sku.toText()];
    }
    EXPECT_EQ(player().coins, expected.coins);
    EXPECT_EQ(player().powerups, expected.powerups);
    EXPECT_EQ(player().paidCardIndex, 1);
    expectRefused(ErrorCode::NOT_ENOUGH_CURRENCY, "consumePremiumScratchcard");
}

TEST_F(RewardsTest, SuiteCashIsChangedIntoCoinsOnce) {
    edit([](Player& player) { player.suiteCash = 50; });
    EXPECT_EQ(client.act("scmigration"), Value(ValueMap{{"coins", 10000}, {"suite_cash", 50}}));
    EXPECT_EQ(client.act("scmigration")["coins"], 0);
    EXPECT_EQ(client.act("zero")["coins"], rules.settings.initialCoins + 10000);
}

TEST_F(RewardsTest, OnlyThePreferencesCanBeSetAndOnlyKnownFeedsPosted) {
    expectRefused(ErrorCode::INVALID_PARAMETERS, "SetFlag", ValueMap{{"sku", "hasPlayedRMG"}, {"value", true}});
    expectRefused(ErrorCode::INVALID_PARAMETERS, "SetFlag", ValueMap{{"sku", "fx"}, {"value", "false"}});
    expectRefused(ErrorCode::INVALID_PARAMETERS, "AddFeed", ValueMap{{"feedSku", "spam"}});
    const ValueMap feed{{"accountId", client.uid}, {"feedSku", "jackpot"}};
    EXPECT_NE(client.act("AddFeed", feed)["feedId"], client.act("AddFeed", feed)["feedId"]);
}

} // namespace
} // namespace vespry::server
