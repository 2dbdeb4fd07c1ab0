/*
 * Drives the profile manager by the messages it listens to and checks the logged player, the
 * friends and the tasks that result. Tests about the login take the fixture's loading steps apart
 * to hold back a reply or a rules file; the others start from logIn, which leaves 1000 coins, no
 * experience and an empty task record. After that, spins, friend lists, invitations and gifts
 * arrive through mCenter, and the getters tell what became of them.
 */
#include "ProfileFixture.h"
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/sound/CSoundBox.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/PowerupsSystem.h"
#include "slots/profile/SpinOutcome.h"
#include "slots/rules/MachineDefinition.h"

#include <gmock/gmock.h>
#include <string_view>

namespace vespry {

namespace {

using namespace testing;
using namespace CNotificationTask;
using namespace SlotsNotificationTask;

class ProfileMngTest : public ProfileFixture {
protected:
    // Both amounts are the totals after the spin, not gains: 300 coins here replace a balance of
    // 1000. With bonus set, the new experience is stored but the level waits.
    void endSpin(double coins, double xp, bool bonus = false) {
        const auto spin = create<SpinOutcome>();
        spin->isBonus = bonus;
        mCenter.send(SPIN_END, {{"finalBalance", coins}, {"finalXPBalance", xp}, {"spin", spin}});
    }

    void receiveFriends(std::string_view lists) { mCenter.send(SERVER_FRIENDS_RECEIVED, {{"data", json(lists)}}); }
};

// Goes through three stages: logged out, when nothing is asked; logged in without a parked reply,
// when both requests are out but no profile exists; and answered, when the build can end.
TEST_F(ProfileMngTest, AsksAfterTheLoginAndAppliesThePreferencesWhenItBegins) {
    mConnector->logged = false;
    startLoading();
    deliverRules();
    runBuilder();
    EXPECT_EQ(mTasks.count(SERVER_PROFILE_REQUEST), 0);

    mConnector->logged = true;
    runBuilder();
    // The argument of orderOf picks the tasks to look at and the result has the order of sending,
    // so the profile request must come before the fan request although the filter names them the
    // other way round.
    EXPECT_EQ(mTasks.orderOf({SERVER_ISFAN, SERVER_PROFILE_REQUEST}), (TaskList{SERVER_PROFILE_REQUEST, SERVER_ISFAN}));
    EXPECT_EQ(mProfiles->getProfileLogged(), nullptr);

    // The profile is parked as plain text here, not parsed by json() as in the other tests, and
    // its flags must take effect all the same.
    parkReplies(R"({"flags": {"music": false}})", true);
    runBuilder();
    ASSERT_TRUE(mProfiles->isBuilt());
    EXPECT_TRUE(mProfiles->getIsFan());
    mProfiles->begin();
    const auto sounds = mTasks.payloads(SOUND_STATUS);
    ASSERT_EQ(sounds.size(), 2U);
    EXPECT_EQ(sounds[0]["status"].toText(), "play");
    EXPECT_EQ(sounds[1]["type"].toInt(), CSoundBox::TYPE_MUSIC);
    EXPECT_EQ(sounds[1]["status"].toText(), "stop");
    EXPECT_EQ(mTasks.count(SERVER_FRIENDS_BAR), 1);
}

TEST_F(ProfileMngTest, AfterAReloadTheAnswerIsNotReadBeforeAllRulesAreBack) {
    logIn();
    mProfiles->unbuild();
    CBuilder::getInstance().removeFile("settingsDefinitions");
    // The reply is ready before the rules are, so a profile that appeared after the next
    // runBuilder would have been read without them. startLoading also replaces the rules managers
    // with new ones, which need their files again.
    parkReplies(json("{}"));
    startLoading();
    runBuilder();
    EXPECT_EQ(mProfiles->getProfileLogged(), nullptr);

    deliverRules();
    runBuilder();
    EXPECT_GT(mProfiles->getProfileLogged()->getCollectBonusMaxTime(), 0);
}

TEST_F(ProfileMngTest, AnAnswerThatCannotBeReadStillGivesAProfile) {
    parkReplies(json(R"({"coins": 5})"));
    startLoading();
    deliverRules();
    // Replaces the delivered levels with empty content, so that reading the answer fails while the
    // build can still finish. The profile that results must go on working: the spin's 9 coins are
    // taken over.
    CBuilder::getInstance().setFile("levelDefinitions", {});
    runBuilder();
    ASSERT_TRUE(mProfiles->isBuilt());
    endSpin(9, 9);
    EXPECT_EQ(mProfiles->getProfileLogged()->getCoins(), 9);
}

TEST_F(ProfileMngTest, SpinsEarnExperienceAndABonusPostponesTheLevelUp) {
    ProfilePlayer& player = logIn();
    mCenter.send(SPIN_START, {{"lines", 10}, {"betAmount", 200}, {"freespin", true}});
    EXPECT_EQ(player.getXP(), 0);
    // A paid spin earns lines times bet, 10 * 200 = 2000, at its start; the free spin above earned
    // nothing.
    mCenter.send(SPIN_START, {{"lines", 10}, {"betAmount", 200}});
    EXPECT_EQ(player.getXP(), 2000);

    endSpin(300, 2000, true);
    // The reward is added to the spin's final balance, 300 + 50 = 350. A completed minigame leaves
    // the level at 1, although 2000 experience is enough for level 2, until PROFILE_XP_COMPUTE
    // arrives.
    mCenter.send(MINIGAME_END, {{"reward", 50}, {"bet", 200}, {"completed", true}});
    EXPECT_EQ(player.getXPLevel(), 1);
    EXPECT_EQ(player.getCoins(), 350);
    mCenter.send(PROFILE_XP_COMPUTE);
    EXPECT_EQ(player.getXPLevel(), 2);

    endSpin(300, 80000, true);
    // A minigame that was not completed brings the postponed level at once, with no
    // PROFILE_XP_COMPUTE, and a spin without a bonus does not postpone it at all.
    mCenter.send(MINIGAME_END, {{"reward", 0}, {"completed", false}});
    EXPECT_EQ(player.getXPLevel(), 3);
    endSpin(300, 200000);
    EXPECT_EQ(player.getXPLevel(), 4);
}

TEST_F(ProfileMngTest, RealMoneySpinsLeaveTheBalancesAlone) {
    ProfilePlayer& player = logIn();
    // With this machine being played, neither the start of a spin nor its final balances may touch
    // the profile, so the 1000 coins stay.
    player.setGameDefinition(findDef<MachineDefinition>("010"));
    mCenter.send(SPIN_START, {{"lines", 10}, {"betAmount", 200}});
    endSpin(5, 5);
    EXPECT_EQ(player.getXP(), 0);
    EXPECT_EQ(player.getCoins(), 1000);
}

TEST_F(ProfileMngTest, FriendsAreSortedByTypeAndKeptAcrossAnswers) {
    logIn();
    receiveFriends(
        R"({"confirmed": [{"platformId": "a", "exp": 1160}, {"platformId": "b"}], "nonNeighbours": [{"platformId": "b"}],
        "inconming": [{"platformId": 7}], "nonPlayingFriends": [{"platformId": "d"}]})");
    // The counts go by list entries: "b" is listed twice, which makes five friends out of four
    // ids. The profiles go by id, and the later list decides the type, so "b" is no longer among
    // the neighbours.
    EXPECT_EQ(mProfiles->getNeighboursCount(), 2);
    EXPECT_EQ(mProfiles->getAppFriendsCount(), 4);
    EXPECT_EQ(mProfiles->getFriendsCount(), 5);
    EXPECT_THAT(mProfiles->getProfiles(Profile::TYPE_NEIGHBOUR), ElementsAre(Key("a")));
    EXPECT_THAT(mProfiles->getProfiles(Profile::TYPE_INCOMING), ElementsAre(Key("7")));
    EXPECT_TRUE(mProfiles->getProfiles(Profile::TYPE_PLAYER).empty());
    EXPECT_EQ(mProfiles->getProfileById("a")->getXPLevel(), 2);
    EXPECT_EQ(mProfiles->getProfileById("d")->getXPLevel(), 1);
    EXPECT_EQ(mTasks.last(PROFILE_TYPE_CHANGED)["oldType"].toInt(), Profile::TYPE_NEIGHBOUR);
    EXPECT_TRUE(mTasks.last(BUILD_FRIENDS_BAR)["firstLoad"].truthy());

    // The counts describe the latest answer, here a single entry, whereas profiles from earlier
    // answers stay.
    receiveFriends(R"({"pending": [{"platformId": "d"}]})");
    EXPECT_FALSE(mTasks.last(BUILD_FRIENDS_BAR)["firstLoad"].truthy());
    EXPECT_EQ(mProfiles->getProfiles().size(), 5U);
    EXPECT_EQ(mProfiles->getFriendsCount(), 1);

    mCenter.send(SOCIAL_INVITE_FRIENDS_RESPONSE, {{"uids", json(R"(["d", "stranger"])")}});
    EXPECT_TRUE(dynamic_cast<FriendProfile&>(*mProfiles->getProfileById("d")).invited());
    // An id without a profile must be passed over and must not create one, so "d" alone ends up as
    // a non-player.
    for (const char* id : {"stranger", "d"})
        mCenter.send(BROWSER_INVITE_CANCELLED, {{"platformId", id}, {"isPlayer", false}});
    EXPECT_THAT(mProfiles->getProfiles(Profile::TYPE_NON_PLAYER), ElementsAre(Key("d")));
}

TEST_F(ProfileMngTest, OfflinePlayTakesFriendsAndPowerupsFromTheLocalFiles) {
    logIn();
    mResources.serve(ResourceFolder::group(
        "userdata", mResources.addFile("friends", "friends.xml", R"(<f>{"friends": [{"platformId": "a"}]}</f>)") +
                        mResources.addFile("spins", "spins.xml",
                                           R"(<s><Powerups type="A"><Powerup>{"sku": "p"}</Powerup></Powerups></s>)")));
    loadGroups(mDriver, {"userdata"});

    // The text "content" holds no lists, so the neighbour "a" can only come from friends.xml.
    mCenter.send(SERVER_FRIENDS_RECEIVED, {{"data", "content"}});
    EXPECT_THAT(mProfiles->getProfiles(Profile::TYPE_NEIGHBOUR), ElementsAre(Key("a")));

    for (const bool online : {true, false}) {
        Config::COMMUNICATION_WITH_SERVER = online;
        PowerupsSystem powerups;
        powerups.init();
        EXPECT_EQ(powerups.getNextPowerup("A"), online ? "" : "p");
    }
}

TEST_F(ProfileMngTest, TheGiftWhitelistFollowsWhatIsSent) {
    ProfilePlayer& player = logIn();
    // The ids of both groups count for the one gift, and the number 2 is found as the text "2".
    // Sending the gift takes "a" off the list, and "c" is added for "g" but not for a sku that the
    // list is not about.
    mCenter.send(SERVER_WHITELIST_RECEIVED, {{"data", json(R"({"giftSku": "g", "ids": {"x": ["a"], "y": [2]}})")}});
    mCenter.send(PROFILE_SENT_FRIEND_GIFT, {{"id", "a"}, {"sku", "g"}});
    for (const char* sku : {"g", "other"})
        mCenter.send(PROFILE_ADD_FRIEND_WHITELIST, {{"id", "c"}, {"sku", sku}});
    EXPECT_FALSE(player.isFriendInGiftWhitelist("a", "g"));
    EXPECT_TRUE(player.isFriendInGiftWhitelist("2", "g"));
    EXPECT_TRUE(player.isFriendInGiftWhitelist("c", "g"));
    EXPECT_FALSE(player.isFriendInGiftWhitelist("c", "other"));
}

TEST_F(ProfileMngTest, AProfileThatIsStillHeldHearsNothingAfterTheUnbuild) {
    // The shared pointer keeps the player alive past the unbuild. If it were still listening, the
    // 5 coins would make 1005.
    const auto player = sharedFrom(&logIn());
    mProfiles->unbuild();
    mCenter.send(PROFILE_COLLECT_BONUS_COLLECT, {{"collectedAmount", 5}});
    EXPECT_EQ(player->getCoins(), 1000);
}

} // namespace

} // namespace vespry
