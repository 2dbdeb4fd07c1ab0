/*
 * Sends tasks to a sound box through a message center and checks which sounds the audio driver is
 * really playing. The fixture serves two resource groups, loads just the music one and wires the
 * box before each test; a test then sends requests, lets time pass and compares the names on the
 * playing channels. The last test runs a whole stub game instead, because there the box's switches
 * have to be compared with the flags stored for the player.
 */
#include "slots/flow/SlotsSoundBox.h"

#include "core/component/CComponentName.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "platform/audio/Sound.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/ResourceFolder.h"
#include "support/game/StubGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using testing::ElementsAre;
using testing::IsEmpty;

class SlotsSoundBoxTest : public testing::Test, protected ResourceFolder {
protected:
    SlotsSoundBoxTest() {
        // Both groups are served but only "music" is loaded, which lets a test ask for "click"
        // before its group is there.
        serve(group("sound", addSound("click")) + group("music", addSound("ambient") + addSound("spin")));
        loadGroups(driver, {"music"});
        box->init();
        box->setMessageCenter(&center);
        box->completeBuild();
    }

    void playMusic(const char* name, bool force = false) {
        center.send(PLAY_MUSIC, {{"soundName", name}, {"group", "music"}, {"force", force}});
    }

    std::vector<std::string> audible() {
        std::vector<std::string> names;
        for (const auto& channel : driver.runtime().audio().playingChannels())
            names.push_back(std::filesystem::path(channel->sound()->name()).stem());
        return names;
    }

    Driver driver;
    CMessageCenter center;
    std::shared_ptr<SlotsSoundBox> box = create<SlotsSoundBox>();
};

TEST_F(SlotsSoundBoxTest, ANewTrackFadesTheOldOneOut) {
    playMusic("ambient");
    // No served group holds "absent", so this request and the repeated one after it must still end
    // with ambient alone.
    playMusic("absent");
    playMusic("ambient");
    driver.wait(2);
    EXPECT_THAT(audible(), ElementsAre("ambient"));

    playMusic("spin");
    // Half a second into the change both tracks sound, the old one fading; 0.6 s later, at 1.1 s,
    // the old one must be gone.
    driver.wait(0.5);
    EXPECT_THAT(audible(), ElementsAre("ambient", "spin"));
    driver.wait(0.6);
    EXPECT_THAT(audible(), ElementsAre("spin"));

    // Without force a track that already plays goes on as it is; with force it starts over, which
    // makes the second play.
    playMusic("spin", true);
    EXPECT_EQ(driver.timesPlayed("spin"), 2);
    center.send(FLOW_CHANGE_STATE);
    EXPECT_THAT(audible(), IsEmpty());
}

TEST_F(SlotsSoundBoxTest, ATrackAskedForWhileItFadesComesBackToFullVolume) {
    playMusic("ambient");
    playMusic("spin");
    driver.wait(0.5);
    playMusic("ambient");
    driver.wait(2);
    EXPECT_THAT(audible(), ElementsAre("ambient"));
    // The 2 seconds outlast a fade, so full volume shows that the fade was turned round. A single
    // play shows that the track went on and was not started again.
    EXPECT_EQ(box->getSoundOutputVolume("music_ambient"), 1);
    EXPECT_EQ(driver.timesPlayed("ambient"), 1);
}

TEST_F(SlotsSoundBoxTest, OnlyTheLastTrackAskedForWhileMusicIsOffResumes) {
    playMusic("ambient");
    box->setMusicOn(false);
    playMusic("spin");
    playMusic("ambient");
    driver.wait(2);
    EXPECT_THAT(audible(), IsEmpty());
    // The later request replaced the earlier one, so ambient starts and spin does not, at once and
    // without any time passing.
    box->setMusicOn(true);
    EXPECT_THAT(audible(), ElementsAre("ambient"));
}

TEST_F(SlotsSoundBoxTest, AnEffectAskedForTooEarlyPlaysOnceItsGroupIsThere) {
    center.send(PLAY_SFX, {{"soundName", "click"}});
    EXPECT_THAT(audible(), IsEmpty());

    loadGroups(driver, {"sound"});
    playMusic("ambient");
    center.send(PLAY_SFX, {{"soundName", "click"}});
    // Exactly one click is heard: the request made before the group was loaded does not add a
    // second one.
    EXPECT_THAT(audible(), ElementsAre("ambient", "click"));
    center.send(EFFECT_STOP);
    EXPECT_THAT(audible(), ElementsAre("ambient"));
}

TEST_F(SlotsSoundBoxTest, AnEffectWithoutANameIsSilenceAndNoRecord) {
    loadGroups(driver, {"sound"});
    center.send(PLAY_SFX, {{"soundName", ""}, {"group", "sound"}});
    center.send(PLAY_SFX, {{"soundName", ""}});
    center.send(PLAY_SFX);
    // An empty name with a group, an empty name alone and no data at all must each leave no entry
    // behind, even with the group loaded.
    EXPECT_THAT(box->getSounds(), IsEmpty());

    center.send(PLAY_SFX, {{"soundName", "click"}});
    EXPECT_THAT(audible(), ElementsAre("click"));
}

// A machine's music belongs to its group: once the group is unloaded the sound box holds none of it, and finds it again
// when the machine is entered anew.
TEST_F(SlotsSoundBoxTest, ATrackIsFreedWithItsGroupAndFoundAgainWhenTheGroupIsBack) {
    playMusic("ambient");
    // A weak pointer watches the sound without keeping it alive, so it expires only when the box
    // and everyone else have let go.
    const std::weak_ptr<const Sound> ambient = box->getSoundObject("music_ambient");
    // The state change silences the track first, so that no playing channel still holds the sound
    // when its group is unloaded.
    center.send(FLOW_CHANGE_STATE);
    CResourceMng::getInstance().unload("music");
    EXPECT_TRUE(ambient.expired());
    // The name outlives the sound: the box still knows the track, but its duration reads 0 until
    // the group is loaded again.
    EXPECT_TRUE(box->soundExists("music_ambient"));
    EXPECT_EQ(box->getSoundDuration("music_ambient"), 0);

    loadGroups(driver, {"music"});
    playMusic("ambient");
    EXPECT_THAT(audible(), ElementsAre("ambient"));
    EXPECT_GT(box->getSoundDuration("music_ambient"), 0);
}

TEST(SoundStatus, StoresThePlayersChoicesButNotAPause) {
    StubGame game;
    game.enterLobby();
    const auto& box = game.component<SlotsSoundBox>(CComponentName::SOUND_MNG);
    // Capitals for on: the two switches, then the two stored flags.
    const auto state = [&] {
        return std::string{box.isMusicOn() ? 'M' : 'm', box.isSfxOn() ? 'S' : 's', ' ',
                           game.player().music() ? 'M' : 'm', game.player().sfx() ? 'S' : 's'};
    };
    // Each step starts from the state the one before it left. A missing type concerns the music
    // alone: "pause" turns "MS MS" into "mS MS", switch off and stored flag kept. "stop" also
    // changes the stored flag, so the later "resume" for all brings back the music but not the
    // effects. The unknown "louder" changes nothing.
    const struct {
        const char* status;
        std::optional<int> type;
        const char* expected;
    } steps[] = {
        {"play", CSoundBox::TYPE_ALL, "MS MS"},
        {"pause", {}, "mS MS"},
        {"resume", {}, "MS MS"},
        {"stop", CSoundBox::TYPE_SFX, "Ms Ms"},
        {"pause", CSoundBox::TYPE_ALL, "ms Ms"},
        {"resume", CSoundBox::TYPE_ALL, "Ms Ms"},
        {"louder", CSoundBox::TYPE_ALL, "Ms Ms"},
    };
    for (const auto& [status, type, expected] : steps) {
        game.send(SOUND_STATUS, {{"status", status}, {"type", type}});
        EXPECT_EQ(state(), expected) << status;
    }
    // Without data the message takes "Ms Ms" to "mS mS": the music goes off, the effects come on,
    // and both are stored.
    game.send(SOUND_STATUS);
    EXPECT_EQ(state(), "mS mS");
}

} // namespace
} // namespace vespry
