/*
 * Bakes a score or a recipe in four steps: outside programs make raw floats, these are folded into
 * a loop or trimmed as an effect, then brought to their level, and finally encoded. The
 * intermediate files lie in a scratch folder inside the cache entry. Problems are thrown as
 * std::invalid_argument, with the text of the outside program where it has something to say.
 */
#include "baker/sound/Sound.h"

#include "baker/common/BakeError.h"
#include "baker/common/Cache.h"
#include "baker/common/Words.h"
#include "baker/sound/MidiLength.h"
#include "baker/sound/Program.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vespry::baker {

namespace {

constexpr char SOUND_FONT[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
const std::string RATE = std::to_string(Samples::RATE);

// Levels, in decibels.
constexpr double MUSIC_LOUDNESS = -22;
constexpr double EFFECT_LOUDNESS = -17;
constexpr double HIGHEST_PEAK = -3;
constexpr double SILENCE = -60;
constexpr double FAINTEST_LOUDNESS = -38;
constexpr double TAIL_BELOW_PEAK = 50;
/// How far below the other music the peaks of one loop may hold it, so that no machine plays quieter than the rest.
constexpr double MUSIC_SHORTFALL = 3;

} // namespace

// Members are initialised in the order of their declaration, so `mSource` must stay the first: the
// other two read it.
Sound::Sound(Path source)
    : mSource(std::move(source)), mText(readFile(mSource)), mIsLoop(mSource.stem().string().starts_with("music")) {}

Path Sound::bake(Cache& cache) const {
    return cache.fetch(
        fmt::format("sound {} {} {}", mSource.extension().string(), mIsLoop, mText), [&](const Path& entry) {
            const Path scratch = entry / "scratch";
            std::filesystem::create_directory(scratch);
            blaming(mSource, [&] {
                const Samples samples = render(scratch);
                samples.saveRaw(scratch / "mix.raw");
                // oggenc takes raw input as 16-bit stereo unless told otherwise, which is what
                // `saveRaw` writes. The fixed serial number replaces a random one, so that the
                // same samples give the same file.
                runProgram({"oggenc", "--quiet", "--raw", "--raw-rate", RATE, "--quality", "4", "--serial", "1",
                            "--output", entry / OGG_FILE, scratch / "mix.raw"});
                writeFile(entry / SUMMARY_FILE,
                          fmt::format("{} of {:.2f} s, peak {:.1f} dB, loudness {:.1f} dB", mIsLoop ? "loop" : "effect",
                                      samples.seconds(), samples.peak(), samples.loudness()));
            });
            std::filesystem::remove_all(scratch);
        });
}

Samples Sound::render(const Path& scratchFolder) const {
    Samples samples = mSource.extension() == ".abc" ? playScore(scratchFolder) : synthesise(scratchFolder);
    if (samples.peak() < SILENCE)
        throw std::invalid_argument("the sound is silent");
    // The tail is measured from the sound's own peak: at a peak of -10 dB it is cut at -60 dB.
    // This comes before levelling, because a long quiet tail would lower the mean loudness. A loop
    // keeps its exact length instead.
    if (!mIsLoop)
        samples.trimTail(samples.peak() - TAIL_BELOW_PEAK);
    level(samples);
    return samples;
}

Samples Sound::playScore(const Path& scratchFolder) const {
    const Path midi = scratchFolder / "score.mid";
    const Path raw = scratchFolder / "score.raw";
    // A warning is most often a bar of the wrong length, which would pull the voices apart.
    const std::string report = runProgram({"abc2midi", mSource, "-o", midi});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos ||
        !std::filesystem::exists(midi))
        throw std::invalid_argument("abc2midi says: " + report);

    runProgram({"fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-r", RATE, "-T", "raw", "-O",
                "float", "-F", raw, SOUND_FONT, midi});
    Samples samples = Samples::loadRaw(raw);
    // The synthesiser lets the last notes ring on past the final bar. The length therefore comes
    // from the score, and the ring goes into the start of the loop.
    if (mIsLoop)
        samples.foldIntoLoop(midiSeconds(readFile(midi)));
    return samples;
}

// Each line is the tail of one sox command, and the layers are added together from the same start.
// They share one raw file, so each must be loaded before the next run overwrites it.
Samples Sound::synthesise(const Path& scratchFolder) const {
    const Path raw = scratchFolder / "layer.f32";
    Samples mix;
    for (const std::string& layer : split(mText, "\n")) {
        if (layer.starts_with('#'))
            continue;
        // `-R` makes sox's noise the same in each run. `-n` stands for an empty input, and the
        // extension of the output makes it write raw 32-bit floats.
        std::vector<std::string> command{"sox", "-R", "-r", RATE, "-c", "1", "-n", "-c", "2", raw};
        std::ranges::copy(split(layer), std::back_inserter(command));
        // Without a length sox would go on until the disk is full.
        if (const auto words = split(layer); words.size() < 2 || words[0] != "synth" || toNumber(words[1]) <= 0)
            throw std::invalid_argument("\"" + layer + "\" does not begin with \"synth SECONDS\"");
        if (runProgram(command).find("clipped") != std::string::npos)
            throw std::invalid_argument("\"" + layer + "\" is clipped; put \"vol 0.5\" before its filters");
        mix.mixIn(Samples::loadRaw(raw));
    }
    return mix;
}

// Takes the smaller of two gains, the one that reaches the loudness of the kind and the one that
// brings the peak to -3 dB. An effect at loudness -30 and peak -6 would need 13 but gets 3. A loop
// with the same levels would need 8, which is 5 more than its peaks allow, and is refused.
void Sound::level(Samples& samples) const {
    const double toLoudness = (mIsLoop ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) - samples.loudness();
    const double toPeak = HIGHEST_PEAK - samples.peak();
    if (mIsLoop && toLoudness - toPeak > MUSIC_SHORTFALL)
        throw std::invalid_argument(fmt::format(
            "its loudest moments hold the loop {:.1f} dB below the other music; soften them", toLoudness - toPeak));
    // The extra gain comes on top of the limit, so a sound held by its peak can take at most 3 dB
    // more before the next check throws.
    samples.amplify(std::min(toLoudness, toPeak) + extraGain());
    if (samples.peak() > 0)
        throw std::invalid_argument(fmt::format("the gain clips the sound by {:.1f} dB", samples.peak()));
    if (samples.loudness() < FAINTEST_LOUDNESS)
        throw std::invalid_argument(fmt::format("at {:.0f} dB the sound is too faint to hear", samples.loudness()));
}

// Looks for a line such as "% gain -2" or "# gain -2", a comment to abc2midi and to `synthesise`.
// The mark must stand apart from the word, and the first such line counts.
double Sound::extraGain() const {
    for (const std::string& line : split(mText, "\n")) {
        const std::vector<std::string> words = split(line);
        if (words.size() == 3 && (words[0] == "%" || words[0] == "#") && words[1] == "gain")
            return toNumber(words[2]);
    }
    return 0;
}

} // namespace vespry::baker
