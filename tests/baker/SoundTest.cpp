/*
 * Renders short scores and sox recipes and checks the length and loudness of the samples, or the
 * message when a source is refused. The file name matters as much as the source: its extension
 * tells a score from a recipe, and its beginning, "music" or "fx", decides how the sound is ended
 * and levelled.
 */
#include "baker/sound/Sound.h"

#include "Project.h"

#include <gmock/gmock.h>

namespace vespry::baker {
namespace {

// At 240 quarter notes a minute a note of length 1 lasts 0.25 seconds and a bar one second. The
// closing line break lets the tests append their own lines.
const std::string SCORE_HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";

Samples render(const std::string& name, const std::string& source) {
    const TempDirectory folder;
    return Sound(folder.write(name, source)).render(folder.path());
}

// The first bar lasts 1 second, and the second, at half the tempo, 2 seconds, which makes 3 for
// the loop. The effect's last note starts after 1 second and its rests would also run to 3, so a
// length below 2.5 shows that the silent end is cut off.
TEST(SoundTest, ALoopLastsExactlyItsBarsWhileAnEffectEndsWithItsLastNote) {
    // The same bars: held on an organ, as music is, and struck on a woodblock that falls silent after its last note.
    const Samples loop = render("music_tune.abc", SCORE_HEAD + "%%MIDI program 19\nCDEF|[Q:1/4=120] G4|\n");
    const Samples effect = render("fx_tune.abc", SCORE_HEAD + "%%MIDI program 115\nCDEF|[Q:1/4=120] G z3|\n");

    EXPECT_NEAR(loop.seconds(), 3, 0.001);
    EXPECT_GT(effect.seconds(), 1);
    EXPECT_LT(effect.seconds(), 2.5);
}

// The effect's source is a hundred times weaker than the music's and still comes out louder. The
// "# gain" line shifts the result from its usual level, here by -6.
TEST(SoundTest, MusicLiesBelowEffectsHoweverLoudTheSource) {
    const Samples music = render("music_hum.sox", "synth 0.2 sine 220");
    const Samples effect = render("fx_hum.sox", "synth 0.2 sine 220 vol 0.01");
    const Samples softened = render("fx_hum.sox", "# gain -6\nsynth 0.2 sine 220 vol 0.01");

    EXPECT_LT(music.loudness(), effect.loudness() - 3);
    EXPECT_NEAR(softened.loudness(), effect.loudness() - 6, 0.01);
}

TEST(SoundTest, EveryLoopComesOutAsLoudAsTheOthersWhateverItsInstrumentsAndLevel) {
    const Samples soft = render("music_pad.sox", "synth 1 sine 220 vol 0.02");
    const Samples brassy = render("music_brass.abc", SCORE_HEAD + "%%MIDI program 61\nCEGc|\n");
    const Samples noisy = render("music_rain.sox", "synth 1 pinknoise vol 0.5 lowpass 900");

    EXPECT_NEAR(brassy.loudness(), soft.loudness(), 0.1);
    EXPECT_NEAR(noisy.loudness(), soft.loudness(), 0.1);
}

// The second layer starts 0.4 seconds late and lasts 0.1, so the mix ends at 0.5. Played one after
// the other, the layers would take 0.8.
TEST(SoundTest, TheLayersOfARecipeAreMixed) {
    EXPECT_NEAR(render("fx.sox", "synth 0.3 sine 220\nsynth 0.1 sine 880 pad 0.4").seconds(), 0.5, 0.01);
}

TEST(SoundTest, ABadSoundIsRefused) {
    const struct {
        std::string name;
        std::string source;
        const char* problem;
    } cases[] = {
        {"fx.sox", "synth 0.1 sine 440 vol 0", "silent"},
        {"fx.sox", "synth 0.1 sine 440 vol 3", "clipped"},
        {"fx.sox", "# gain 20\nsynth 0.1 sine 440", "clips"},
        {"fx.sox", "# gain -30\nsynth 0.1 sine 440", "faint"},
        {"fx.sox", "synth sine 440", "not a number"},
        {"fx.sox", "synth 0.1 sine 440 wobble", "sox failed"},
        {"music.abc", SCORE_HEAD + "CDEF|CDE|CDEF|\n", "Bar"},
        {"music.abc", SCORE_HEAD + "z4|\n", "silent"},
        // A whisper with one crash in it could be brought up only as far as the crash allows.
        {"music.sox", "synth 4 sine 220 vol 0.01\nsynth 0.004 square 880 vol 0.9 pad 2", "below the other music"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(errorOf([&] { render(bad.name, bad.source); }), testing::HasSubstr(bad.problem)) << bad.source;
}

} // namespace
} // namespace vespry::baker
