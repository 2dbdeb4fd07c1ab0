/*
 * Holds interleaved samples as floats, left and right in turn, and changes them in place. Lengths
 * in seconds are converted to whole pairs of values, which keeps the two channels from changing
 * places. Levels are converted between decibels and factors at the edges of each method.
 */
#include "baker/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vespry::baker {

namespace {

constexpr double QUIETEST = 1e-9;
constexpr double FADE_SECONDS = 0.005;

// The floor makes silence -180 dB instead of minus infinity, so levels can still be subtracted and
// compared.
double toDecibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, QUIETEST));
}

float toAmplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

// Rounds before it multiplies by the channels, so the result is even: 0.01 seconds are 441 pairs,
// or 882 values.
size_t valuesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Samples::RATE)) * Samples::CHANNELS;
}

} // namespace

Samples Samples::loadRaw(const Path& file) {
    const std::string bytes = readFile(file);
    Samples samples;
    samples.mValues.resize(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.mValues.size() * sizeof(float), reinterpret_cast<char*>(samples.mValues.data()));
    return samples;
}

void Samples::saveRaw(const Path& file) const {
    std::vector<int16_t> words;
    // 1.0 becomes 32767. Values must lie within -1 and 1, as nothing is clamped here;
    // `Sound::level` throws if the peak is above 0 dB.
    for (const float value : mValues)
        words.push_back(static_cast<int16_t>(std::lround(value * std::numeric_limits<int16_t>::max())));
    writeFile(file, {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(int16_t)});
}

double Samples::seconds() const {
    return static_cast<double>(mValues.size()) / (RATE * CHANNELS);
}

double Samples::peak() const {
    float peak = 0;
    for (const float value : mValues)
        peak = std::max(peak, std::abs(value));
    return toDecibels(peak);
}

double Samples::loudness() const {
    double sum = 0;
    for (const float value : mValues)
        sum += value * value;
    return toDecibels(mValues.empty() ? 0 : std::sqrt(sum / static_cast<double>(mValues.size())));
}

void Samples::amplify(double decibels) {
    const float factor = toAmplitude(decibels);
    for (float& value : mValues)
        value *= factor;
}

void Samples::mixIn(const Samples& other) {
    mValues.resize(std::max(mValues.size(), other.mValues.size()));
    for (size_t i = 0; i < other.mValues.size(); ++i)
        mValues[i] += other.mValues[i];
}

// With a length of 8 and 10 values, values 8 and 9 are added to 0 and 1. A tail longer than the
// loop wraps around several times, and a sound that is too short is filled up with silence.
void Samples::foldIntoLoop(double seconds) {
    const size_t length = valuesIn(seconds);
    for (size_t i = length; length > 0 && i < mValues.size(); ++i)
        mValues[i % length] += mValues[i];
    mValues.resize(length);
}

void Samples::trimTail(double level) {
    const float threshold = toAmplitude(level);
    // The second condition removes half a pair, so that the size stays even.
    while (!mValues.empty() && (std::abs(mValues.back()) < threshold || mValues.size() % CHANNELS != 0))
        mValues.pop_back();
    const size_t fade = std::min(valuesIn(FADE_SECONDS), mValues.size());
    // The very last value is multiplied by 0, so the sound ends without a click.
    for (size_t i = 0; i < fade; ++i)
        mValues[mValues.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace vespry::baker
