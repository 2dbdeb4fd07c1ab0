/*
 * Tests sound at three levels: the game's channels, the mixer that makes the samples, and the
 * sound card that plays them. Each level has its own way of passing time: the channels move with
 * the test runtime's steps, the mixer by the length of the samples asked for, and the card in real
 * time or, when silent, by a clock moved by hand.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundCard.h"
#include "platform/files/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TestRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace vespry {
namespace {

// Both figures describe the recording in tone.ogg and must change with it.
constexpr double TONE_PEAK = 0.4;
constexpr double TONE_HERTZ = 440;

/// Half a second, mono, at half the mixer's sample rate.
std::shared_ptr<Sound> tone() {
    return Sound::fromOgg(Files::read(projectDirectory() / "tests/platform/data/tone.ogg"), "tone");
}

class AudioTest : public testing::Test, public TestRuntime {
protected:
    Audio& audio = runtime().audio();
    std::shared_ptr<Sound> second = std::make_shared<Sound>("second", 1000);
    int completions = 0;
};

TEST_F(AudioTest, AChannelRepeatsFromItsStartAndCompletesOnce) {
    // The repeat goes back to 400 ms, not to 0, so the channel lasts 600 + 600 ms. After 700 ms it
    // is 100 ms into the repeat, at 500; after 1199 ms it is one short of its end.
    const auto channel = audio.play(second, {.startMs = 400, .repeats = 1});
    channel->completed.connect(lifetime(), [&] { ++completions; });
    skip(0.7);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 500);
    skip(0.499);
    EXPECT_EQ(completions, 0);
    // More than one step, so that a second completion would be counted too.
    step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->positionMs(), 1000);
}

TEST_F(AudioTest, AStoppedChannelKeepsItsPositionAndNeverCompletes) {
    const auto channel = audio.play(second, {.repeats = -1});
    channel->completed.connect(lifetime(), [&] { ++completions; });
    skip(0.25);
    channel->stop();
    skip(5);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 250);
    EXPECT_EQ(completions, 0);
}

// Each completion plays a new sound, which fails if the ended channel is still taken at that
// moment. The new sounds fill all the channels again.
TEST_F(AudioTest, ChannelsRunOutAndAreFreeAgainInsideTheirCompletion) {
    for (std::size_t i = 0; i < Audio::MAX_CHANNELS; ++i)
        audio.play(second)->completed.connect(lifetime(), [&] { EXPECT_TRUE(audio.play(second)); });
    EXPECT_FALSE(audio.play(second));
    skip(1);
    EXPECT_EQ(audio.playingChannels().size(), Audio::MAX_CHANNELS);
}

class MixerTest : public testing::Test {
protected:
    // Every call moves the voices on by the time asked for, so a mix whose result is ignored just
    // lets time pass. peak() uses up time in the same way.
    std::vector<float> mix(int milliseconds) {
        std::vector<float> samples(Mixer::SAMPLE_RATE * milliseconds / 1000 * Mixer::CHANNELS);
        mixer.mix(samples);
        return samples;
    }

    double peak(int milliseconds) { return std::ranges::max(mix(milliseconds)); }

    Mixer mixer;
};

TEST_F(MixerTest, PlaysAtTheRightPitchOnBothSides) {
    const auto voice = mixer.play(tone(), {});
    mix(100);
    const std::vector<float> samples = mix(250);
    int rises = 0;
    // Left and right samples alternate, so a step of 2 stays on one side and starts at the second
    // pair to have one before it.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]);
        rises += samples[i - 2] < 0 && samples[i] >= 0;
    }
    // 440 Hz for a quarter of a second is 110 rises through zero.
    EXPECT_NEAR(rises, TONE_HERTZ / 4, 2);
}

TEST_F(MixerTest, SumsItsVoicesAtTheirVolumesWithoutOverflowing) {
    const auto first = mixer.play(tone(), {.volume = 0.5});
    auto second = mixer.play(tone(), {});
    mix(50);
    // Started with no mix between them, the two voices run in step and their peaks add up: 0.4 ×
    // 0.5 + 0.4 = 0.6.
    EXPECT_NEAR(peak(50), TONE_PEAK * 1.5, 0.05);
    // Letting go of the handle ends the voice, which leaves 0.4 × 0.25 = 0.1 from the first.
    second.reset();
    first->setVolume(0.25);
    mix(10);
    EXPECT_NEAR(peak(50), TONE_PEAK * 0.25, 0.02);

    // Four peaks of 0.4 would add up to 1.6, and the mixer must cut them to exactly 1. The list
    // holds the handles so that the voices go on.
    const auto loud = {mixer.play(tone(), {}), mixer.play(tone(), {}), mixer.play(tone(), {}), mixer.play(tone(), {})};
    EXPECT_EQ(peak(50), 1);
}

TEST_F(MixerTest, StartsInTheMiddleRepeatsAndEnds) {
    // From 300 ms the half-second tone has 200 ms left, played twice: 400 ms in all. After 350 ms
    // the voice is at 300 + 150 = 450, and the 40 and 20 ms that follow carry it past the end.
    const auto voice = mixer.play(tone(), {.startMs = 300, .repeats = 1});
    mix(350);
    EXPECT_NEAR(voice->positionMs().value(), 450, 1);
    EXPECT_GT(peak(40), TONE_PEAK / 2);
    mix(20);
    EXPECT_EQ(voice->positionMs(), std::nullopt);
    EXPECT_EQ(peak(50), 0);
}

// The voice ends by the 100 ms given for the sound, since the data yields no length.
TEST_F(MixerTest, UndecodableDataIsSilentAndStillEnds) {
    const auto voice = mixer.play(std::make_shared<Sound>("rubbish", 100, "rubbish"), {});
    EXPECT_EQ(peak(110), 0);
    EXPECT_EQ(voice->positionMs(), std::nullopt);
}

TEST(SoundCardTest, ADevicePlaysASoundToItsEnd) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    SoundCard card;
    // Starting at 450 ms leaves 50 ms to play in real time; the limit on naps keeps a stuck device
    // from hanging the test.
    const auto voice = card.play(tone(), {.startMs = 450});
    for (int naps = 0; voice->positionMs() && naps < 2000; ++naps)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(voice->positionMs(), std::nullopt);
}

TEST(SoundCardTest, WithoutOneTheGameWarnsAndSoundsStillEnd) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    // Must exist before the output is opened, or the warning would be missed.
    const LogCapture log;
    ManualClock clock;
    const auto output = SoundCard::openOrGoSilent(clock);
    const auto voice = output->play(tone(), {});
    // One second on the manual clock is more than the tone's half second, so the silent voice has
    // ended.
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(voice->positionMs(), std::nullopt);
    EXPECT_TRUE(log.contains("no sound card"));
}

} // namespace
} // namespace vespry
