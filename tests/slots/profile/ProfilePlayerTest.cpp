/*
 * Checks how a player's profile is read from an answer and how it changes through later answers,
 * experience, bonuses and scratch cards. Each test begins with logIn, which brings the rules that
 * levels, machines and timers are reckoned from and clears the recorded tasks, so the counts start
 * at zero. The player is then changed directly or by messages through mCenter, and both the
 * getters and the tasks in mTasks are compared. Two amounts of experience recur: 1160 is the first
 * that gives level 2, and 80000 gives level 3.
 */
#include "ProfileFixture.h"
#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/SlotsFeedDefinition.h"

#include <gmock/gmock.h>
#include <utility>

namespace vespry {

namespace {

using namespace testing;
using namespace CNotificationTask;
using namespace SlotsNotificationTask;

// In milliseconds, the unit of the countdowns and of the timeSince fields in the answers.
constexpr double HOUR = 3600 * 1000;
constexpr auto& FREE = ScratchCardDefinition::CARD_SKU_FREE;
constexpr auto& PAID = ScratchCardDefinition::CARD_SKU_PAID;

using ProfilePlayerTest = ProfileFixture;

// Some fields change their form on the way in: the numeric uid becomes text, the first name ends
// at the first space, and a positive suiteCash raises the flag for a pending refund. With the
// tutorial completed, the tutorialPowerup adds nothing to the powerups.
TEST_F(ProfilePlayerTest, ReadsAFullAnswer) {
    ProfilePlayer& player =
        logIn(R"({"name": "Ana de Sol", "uid": 42, "coins": 5000, "xp": 1160, "tutorialCompleted": true,
        "flags": {"music": false, "hasPlayedRMG": true}, "suiteCash": 3, "powUps": {"powerup_02": 2}, "tutorialPowerup": "powerup_04",
        "maxCoins": 9000, "timeSinceLastCollectBonus": 3600000, "timeSinceLastPowerupCollect": 0, "showFreeScratchcard": true,
        "premiumScratchcardRemaining": "4 cards", "premiumScratchcardIndex": 2, "earlyUnlockedMachines": ["004"],
        "promotion": "a,b", "promotionTimeleft": "5000"})");

    EXPECT_EQ(player.getID(), "42");
    EXPECT_EQ(player.getPlayerFirstName(), "Ana");
    EXPECT_EQ(player.getCoins(), 5000);
    EXPECT_EQ(player.getXPLevel(), 2);
    EXPECT_FALSE(player.music());
    EXPECT_TRUE(player.sfx());
    EXPECT_TRUE(player.getFlag(Profile::FLAG_HAS_PLAYED_RMG));
    EXPECT_TRUE(player.getFlag(Profile::FLAG_SUITE_CASH_REFUND_PENDING));
    EXPECT_THAT(player.getAllPowerupsTotalAmount(), ElementsAre(Pair("powerup_02", 2)));
    EXPECT_EQ(player.getMaxCoinsBalance(), 9000);
    // What is left is the period less the time already passed: 4 hours less 3600000 ms gives 3
    // hours. For the powerup nothing has passed, so the full 24 hours remain.
    EXPECT_EQ(player.getCollectBonusCompleteCountdown(), 3 * HOUR);
    EXPECT_EQ(player.getCollectPowerupCompleteCountdown(), 24 * HOUR);
    EXPECT_EQ(player.getScratchcardPending(FREE), 1);
    // The text "4 cards" counts by its leading number.
    EXPECT_EQ(player.getScratchcardPending(PAID), 4);
    EXPECT_EQ(player.getScratchcardRewardIndex(PAID), 2);
    EXPECT_TRUE(player.isMachineEarlyUnlocked("004"));
    EXPECT_THAT(player.getActivePromotions(), ElementsAre("a", "b"));
    player.update(3000);
    EXPECT_EQ(player.currentPromotionCountdown, 2000);
    // The second step is longer than the 2000 ms left, and the countdown stops at 0 rather than
    // reaching -1000.
    player.update(3000);
    EXPECT_EQ(player.currentPromotionCountdown, 0);
}

// Each answer goes into a new profile, so nothing carries over from the one before. Unknown coins
// read as NaN, which keeps them apart from a balance of 0, while experience that is negative or no
// number gives level 1.
TEST_F(ProfilePlayerTest, MissingAndWronglyTypedFieldsGiveAHarmlessProfile) {
    logIn();
    for (
        const char* answer :
        {"{}", "null", "[1]", R"("text")", R"({"xp": -5, "coins": null, "timeSinceLastCollectBonus": null})",
         R"({"xp": "lots", "coins": {}, "flags": 3, "powUps": [1], "earlyUnlockedMachines": "004", "tutorialCompleted": true, "premiumScratchcardRemaining": "x", "timeSinceLastCollectBonus": "soon"})"}) {
        SCOPED_TRACE(answer);
        const auto player = create<ProfilePlayer>();
        player->readJson(json(answer));
        EXPECT_EQ(player->getXPLevel(), 1);
        EXPECT_THAT(player->getCoins(), IsNan());
        EXPECT_THAT(player->getPlayerSince(), IsNan());
        EXPECT_EQ(player->getPlayerFirstName(), "");
        EXPECT_TRUE(player->music() && player->sfx() && player->highQuality());
        EXPECT_EQ(player->getPowerupsTotal(), 0);
        EXPECT_EQ(player->getScratchcardPending(PAID), 0);
        EXPECT_EQ(player->getCollectBonusCompleteCountdown(), 0);
        EXPECT_TRUE(player->isMachineLocked("004"));
    }
}

// The answer has no tutorialCompleted, which means that the tutorial still runs. The tutorial
// powerup is then added to the owned ones, 1 + 1 = 2, and both kinds of cards are held back
// although the answer offers them.
TEST_F(ProfilePlayerTest, DuringTheTutorialThereIsAPowerupButNoCard) {
    ProfilePlayer& player = logIn(
        R"({"tutorialPowerup": "powerup_04", "powUps": {"powerup_04": 1}, "showFreeScratchcard": true, "premiumScratchcardRemaining": 4})");
    EXPECT_EQ(player.mNextPowerup, "powerup_04");
    EXPECT_EQ(player.getPowerupAmount("powerup_04"), 2);
    EXPECT_EQ(player.getScratchcardPending(FREE), 0);
    EXPECT_EQ(player.getScratchcardPending(PAID), 0);
    player.addPowerups("powerup_04", -2);
    // An amount that falls to 0 removes the entry instead of leaving it in the map with a zero.
    EXPECT_TRUE(player.getAllPowerupsTotalAmount().empty());
}

TEST_F(ProfilePlayerTest, ALaterAnswerKeepsWhatItLeavesOut) {
    ProfilePlayer& player =
        logIn(R"({"tutorialCompleted": true, "powUps": {"powerup_01": 1}, "earlyUnlockedMachines": ["004"]})");
    mCenter.send(SERVER_PROFILE_RECEIVED,
                 {{"data", json(R"({"coins": 7, "xp": 80000, "powUps": {"powerup_02": 2}})")}});
    // The answer is read into the existing object, so references to the player stay valid.
    EXPECT_EQ(mTasks.last(SERVER_PROFILE_PROCESSED)["profile"].as<ProfilePlayer>().get(), &player);
    EXPECT_EQ(player.getXPLevel(), 3);
    EXPECT_EQ(player.getCoins(), 7);
    // Powerups are merged by sku: the one "powerup_01" stays beside the two new "powerup_02".
    EXPECT_EQ(player.getPowerupsTotal(), 3);
    EXPECT_TRUE(player.mTutorialComplete);
    EXPECT_TRUE(player.isMachineEarlyUnlocked("004"));
    // A list that is present but empty does replace the old one, unlike a list that is left out.
    player.readJson(json(R"({"earlyUnlockedMachines": []})"));
    EXPECT_FALSE(player.isMachineEarlyUnlocked("004"));
}

// The server moves an account's progress to another account with the moment it began, and begins an account made anew
// at the moment it makes it. A profile read in place that holds a progress begun at another moment, as the late answer
// of a session that a change of account replaced, is not this player's; one that does not say when it began may be.
TEST_F(ProfilePlayerTest, AProfileReadInPlaceMustHoldThePlayersProgress) {
    ProfilePlayer& player = logIn(R"({"uid": "42", "coins": 1000, "playerSince": 5000, "tutorialCompleted": true})");
    // The rows run in order against the same player, so the 1100 expected in the two refused rows
    // is the balance that the first row left.
    const struct {
        const char* answer;
        double coins;
    } answers[] = {{R"({"uid": "42", "coins": 1100, "playerSince": 5000})", 1100},
                   {R"({"uid": "42", "coins": 1200, "playerSince": 6000})", 1100},
                   {R"({"uid": "43", "coins": 1300, "playerSince": 5000})", 1100},
                   {R"({"uid": "42", "coins": 1400})", 1400}};
    for (const auto& [answer, coins] : answers) {
        SCOPED_TRACE(answer);
        mCenter.send(SERVER_PROFILE_RECEIVED, {{"data", json(answer)}});
        EXPECT_EQ(player.getCoins(), coins);
    }
}

// Both calls change a flag, but only the music is a preference, and its task carries that flag
// alone.
TEST_F(ProfilePlayerTest, OnlyPreferencesAreAnnounced) {
    ProfilePlayer& player = logIn();
    player.setFlag(Profile::FLAG_HAS_PLAYED_RMG, true);
    player.setMusic(false);
    EXPECT_THAT(mTasks.payloads(PROFILE_FLAG_CHANGE), ElementsAre(json(R"({"music": false})")));
}

TEST_F(ProfilePlayerTest, MachinesAreLockedByLevelNeighboursAndDate) {
    ProfilePlayer& player = logIn(R"({"xp": 1160})");
    mProfiles->addProfile(json(R"({"platformId": "n"})"), Profile::TYPE_NEIGHBOUR);
    mProfiles->addProfile(json(R"({"platformId": "p"})"), Profile::TYPE_PENDING);
    // The changes add up on the same definition, so the order matters: a row that names no
    // condition relies on the one set before it. The player has level 2 and one neighbour, as the
    // pending friend does not count. Dates are day/month, and the lock day itself is already
    // locked. From 1/9 to 16/5 spans the new year and includes 15 May, while from 19/12 to 7/1
    // does not.
    const std::pair<const char*, bool> cases[] = {
        {"unlockCondition='level' unlockLevel='2' neighbours='9'", false},
        {"unlockLevel='3'", true},
        {"unlockCondition='neighbours' neighbours='1'", false},
        {"neighbours='2'", true},
        {"unlockCondition='' unlockDate='1/5' lockDate='1/6'", false},
        {"lockDate='2/5'", true},
        // Across the new year; the test's clock stands at noon on 15 May.
        {"unlockDate='19/12' lockDate='7/1'", true},
        {"unlockDate='1/9' lockDate='16/5'", false},
        {"unlockDate='16/5' lockDate='15/5'", true},
    };
    for (const auto& [change, locked] : cases) {
        LoadedRules::change("machineDefinitions", "002", change);
        EXPECT_EQ(player.isMachineLocked("002"), locked) << change;
    }
    EXPECT_EQ(rules<MachineDefinitionMng>().getDefByLevel(0, true)->getSku(), "000");
    // An early unlock outweighs the dates of the last row, which still lock the machine.
    player.addEarlyUnlockedMachine("002");
    EXPECT_FALSE(player.isMachineLocked("002"));
    EXPECT_FALSE(player.isMachineLocked("unknown"));
}

TEST_F(ProfilePlayerTest, AJumpOverLevelsPaysAndAnnouncesOnlyTheLast) {
    ProfilePlayer& player = logIn();
    player.setXP(1159);
    // With false the experience is stored but no level is worked out, so the player stays at level
    // 1 with enough for level 3. NaN and a negative gain are then ignored without a task.
    player.setXP(80000, false);
    EXPECT_EQ(player.getXPLevel(), 1);
    mTasks.clear();
    player.setXP(NOT_A_NUMBER);
    player.addXP(-1);
    EXPECT_TRUE(mTasks.all().empty());

    // Adding nothing still works out the level and catches up from 1 to 3. Only the reward of
    // level 3 is paid, 15000, and nothing for level 2 in passing.
    player.addXP(0);
    EXPECT_EQ(player.getXPLevel(), 3);
    EXPECT_EQ(player.getCoins(), 1000 + 15000);
    EXPECT_EQ(player.getLobbySelectedMachine()->getSku(), "006");
    EXPECT_EQ(mTasks.orderOf({PROFILE_XP_LEVEL_UP, TRACK, PROFILE_MACHINE_UNLOCKED, PROFILE_XP_CHANGE}),
              (TaskList{PROFILE_XP_LEVEL_UP, TRACK, TRACK, TRACK, PROFILE_MACHINE_UNLOCKED, PROFILE_XP_CHANGE}));
    EXPECT_EQ(mTasks.payloads(TRACK).front()["label"].toText(), "3");
    EXPECT_EQ(mTasks.last(TRACK)["paidCurrencyDelta"].toInt(), 15000);
}

TEST_F(ProfilePlayerTest, LoweredExperienceRepeatsNeitherLevelNorMachine) {
    ProfilePlayer& player = logIn();
    // By itself 2000 would give level 2, and the return to 80000 crosses the threshold of level 3
    // a second time. Neither may lead to another level-up or another announced machine.
    for (const double xp : {80000, 2000, 3000, 80000})
        player.setXP(xp);
    EXPECT_EQ(player.getXPLevel(), 3);
    EXPECT_EQ(mTasks.count(PROFILE_XP_LEVEL_UP), 1);
    EXPECT_EQ(mTasks.count(PROFILE_MACHINE_UNLOCKED), 1);
}

TEST_F(ProfilePlayerTest, AMachineThatWasBoughtIsNotAnnounced) {
    // The jump to level 3 is the one that opens "006", which this player already has.
    logIn(R"({"xp": 0, "earlyUnlockedMachines": ["006"]})").setXP(80000);
    EXPECT_EQ(mTasks.count(PROFILE_XP_LEVEL_UP), 1);
    EXPECT_EQ(mTasks.count(PROFILE_MACHINE_UNLOCKED), 0);
}

TEST_F(ProfilePlayerTest, CollectingTheBonusPaysAndRestartsItsTimer) {
    ProfilePlayer& player = logIn();
    mCenter.send(PROFILE_COLLECT_BONUS_COLLECT, {{"collectedAmount", 26000}});
    EXPECT_EQ(player.getCoins(), 27000);
    EXPECT_EQ(mTasks.last(TRACK)["paidCurrencyDelta"].toInt(), 20000);
    // The collection restarted the 4 hours, so 3 hours later 3600 seconds are left. After 5 hours
    // in all the countdown stands at 0, not below.
    mDriver.clock().advance(std::chrono::hours(3));
    EXPECT_EQ(player.getCollectBonusCompleteCountdownInSeconds(), 3600);
    mDriver.clock().advance(std::chrono::hours(2));
    EXPECT_EQ(player.getCollectBonusCompleteCountdown(), 0);
}

TEST_F(ProfilePlayerTest, ScratchCardsWalkTheirSequenceAndPayTheServersPrize) {
    ProfilePlayer& player = logIn();
    const auto length = std::ssize(findDef<ScratchCardDefinition>(FREE)->getRewardSequence());
    // Runs once more than the sequence is long: from index 0 it goes through the whole sequence,
    // wraps to 0 and ends at 1.
    for (int i = 0; i <= length; ++i)
        player.advanceScratchcardRewardIndex(FREE);
    EXPECT_EQ(player.getScratchcardRewardIndex(FREE), 1);
    EXPECT_EQ(findDef<ScratchCardTokenDefinition>("token_paid_5")->getRewardCoinsInflated(), 30000);
    EXPECT_EQ(findDef<ScratchCardTokenDefinition>("token_paid_6")->getRewardCoinsInflated(), 10000000);

    // The prize is credited as the server states it, and a powerup named twice in the list counts
    // twice.
    mCenter.send(SERVER_SCRATCHCARD_CONSUME_RECEIVED,
                 {{"coins", 50}, {"powerups", json(R"(["powerup_03", "powerup_03"])")}, {"scratchcards", 1}});
    EXPECT_EQ(player.getCoins(), 1050);
    EXPECT_EQ(player.getPowerupAmount("powerup_03"), 2);
    EXPECT_EQ(player.getScratchcardPending(PAID), 0);
}

TEST_F(ProfilePlayerTest, FeedPicturesShowTheMachineBeingPlayed) {
    ProfilePlayer& player = logIn();
    LoadedRules::change("newsFeedDefinitions", "fiveRow", "assetFile='feeds/%MACHINE_ID%/figure_%FIGURE_IDX%.png'");
    const auto feed = findDef<SlotsFeedDefinition>("fiveRow");
    EXPECT_THAT(feed->getAssetFile(), HasSubstr("%MACHINE_ID%"));
    player.setGameDefinition(findDef<MachineDefinition>("002"));
    // The machine's part of the path comes from the game being played and the figure from the
    // parameters. The file name ends in a number from 0 to 19 that is not fixed here, hence a
    // pattern instead of an exact text.
    EXPECT_THAT(feed->getImageURL({{"%FIGURE_IDX%", "07"}}), ContainsRegex("feeds/big_blue/figure_07_1?[0-9]\\.png$"));
    EXPECT_EQ(findDef<SlotsFeedDefinition>("levelUp")->getPopupTextToDisplay(), "");
}

} // namespace

} // namespace vespry
