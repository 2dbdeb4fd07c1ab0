/*
 * Plays a two-second music track and a half-second effect through the sound box and checks what is
 * heard. Tests start sounds, move time on with the driver, and then count the playing channels or
 * read position, volume and number of plays. Music and effects behave differently when halted or
 * switched off, so most tests use both.
 */
#include "core/sound/CSoundBox.h"

#include "core/config/Config.h"
#include "core/config/Defaults.h"
#include "platform/audio/Sound.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

constexpr double FRAME_MS = 20;

class CSoundBoxTest : public testing::Test {
protected:
    CSoundBoxTest() {
        box->addLibrarySound(theme, "theme", CSoundBox::TYPE_MUSIC);
        box->addLibrarySound(click, "click", CSoundBox::TYPE_SFX);
    }

    std::size_t audible() { return driver.runtime().audio().playingChannels().size(); }
    // The start position applies to the first pass only; later passes begin at 0.
    void playTheme(double startMs = 0) { box->playSound("theme", 1, startMs, CSoundBox::LOOP_INFINITE); }

    Driver driver;
    /// As a resource group would, the test keeps the sounds.
    const std::shared_ptr<const Sound> theme = std::make_shared<Sound>("theme", 2000);
    const std::shared_ptr<const Sound> click = std::make_shared<Sound>("click", 500);
    std::shared_ptr<CSoundBox> box = create<CSoundBox>("sounds");
};

TEST_F(CSoundBoxTest, UpToEighteenPlaysOfAnEffectOverlap) {
    // The limit is 17 counted plays. The first play ever slips past it, giving 18 in the first
    // round. A second's wait ends all the clicks, and the next round gives 17.
    for (const std::size_t expected : {18, 17}) {
        for (int request = 0; request < 20; ++request)
            box->playSound("click");
        EXPECT_EQ(audible(), expected) << "only the very first play is not counted";
        driver.wait(1);
    }
}

TEST_F(CSoundBoxTest, MusicLoopsFromItsBeginningAndIsNotRestarted) {
    playTheme(1500);
    playTheme();
    EXPECT_EQ(audible(), 1);
    driver.wait(1);
    // 1500 ms plus one second is 2500, which is 500 into the next pass. Four more seconds are
    // exactly two passes, so the position is 500 again.
    EXPECT_NEAR(box->getSoundPosition("theme"), 500, 2 * FRAME_MS);
    driver.wait(4);
    EXPECT_NEAR(box->getSoundPosition("theme"), 500, 2 * FRAME_MS);
    EXPECT_EQ(driver.timesPlayed("theme"), 2) << "whole repetitions follow without a gap, on one channel";
}

TEST_F(CSoundBoxTest, HaltingKeepsTheMusicsPlaceAndEndsEffects) {
    playTheme();
    driver.wait(0.3);
    box->playSound("click");
    box->setAllSounds(false);
    EXPECT_EQ(audible(), 0);
    driver.wait(1);

    box->setAllSounds(true);
    EXPECT_EQ(audible(), 1);
    // The second spent halted does not count, so the music resumes at 300 ms. The effect is
    // dropped for good.
    EXPECT_NEAR(box->getSoundPosition("theme"), 300, FRAME_MS);
    EXPECT_FALSE(box->isSoundPlaying("click"));
}

TEST_F(CSoundBoxTest, MusicWaitsForItsSwitchAndEffectsDoNot) {
    box->setMusicOn(false);
    box->setSfxOn(false);
    box->playSound("theme");
    box->playSound("click");
    EXPECT_TRUE(box->isSoundPaused("theme"));

    Defaults defaults(Config::USE_MUSIC);
    // While the global setting forbids music, switching it on has no effect. The waiting track
    // starts only with the second call, after the setting is restored.
    Config::USE_MUSIC = false;
    box->setMusicOn(true);
    defaults.restore();
    box->setSfxOn(true);
    EXPECT_EQ(audible(), 0);

    box->setMusicOn(true);
    // Five seconds exceed the track's two, so music started without a loop count must still
    // repeat.
    driver.wait(5);
    EXPECT_EQ(audible(), 1);
}

TEST_F(CSoundBoxTest, AFadeFallsEvenlyUnderAnyMasterVolumeAndThenStops) {
    playTheme();
    box->setGeneralVolume(0.5);
    box->setSfxVolume(0);
    EXPECT_EQ(box->getSoundOutputVolume("theme"), 0.5);

    box->fadeSound("theme");
    driver.wait(0.5);
    // The fade takes one second and scales the master volume: halfway, 0.5 becomes 0.25. The
    // effects' volume of 0 does not touch music.
    EXPECT_NEAR(box->getSoundOutputVolume("theme"), 0.25, 0.02);
    driver.wait(0.6);
    EXPECT_EQ(audible(), 0);
    EXPECT_FALSE(box->isSoundPlaying("theme"));
}

TEST_F(CSoundBoxTest, TheFirstRecordOfANameStays) {
    // A name already taken is refused, and its sound and type stay as first given.
    EXPECT_FALSE(box->addLibrarySound(std::make_shared<Sound>("other", 1), "theme", CSoundBox::TYPE_SFX));
    EXPECT_EQ(box->getSoundDuration("theme"), 2000);
    EXPECT_EQ(box->playSound("unknown"), nullptr);

    // Only 100 ms remain of this pass, so a repetition would soon begin. removeAll() has to cancel
    // it along with the fade, leaving a single play.
    playTheme(1900);
    box->fadeSound("theme");
    box->removeAll();
    driver.wait(2);
    EXPECT_EQ(driver.timesPlayed("theme"), 1);
}

TEST_F(CSoundBoxTest, AnExternalSoundStartsWhenItArrives) {
    box->addExternalSound(projectDirectory() / "tests/platform/data/tone.ogg", "tone", CSoundBox::TYPE_SFX);
    box->addExternalSound("absent.ogg", "absent", CSoundBox::TYPE_SFX);
    // The file has not arrived yet; the request is remembered and the sound starts on arrival. A
    // file that cannot be found leaves no record behind.
    box->playSound("tone");
    driver.step(2);
    EXPECT_EQ(driver.timesPlayed("tone"), 1);
    EXPECT_FALSE(box->soundExists("absent"));
}

} // namespace
} // namespace vespry
