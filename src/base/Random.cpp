/*
 * Derives fractions, ranges and fair indices from the 64-bit words of `nextBits`, the one method a
 * source has to supply.
 */
#include "base/Random.h"

#include <cmath>
#include <limits>
#include <random>

namespace vespry {

// The standard fixes the generator's sequence but not that of its distributions, hence these three.
double Random::next() {
    // A double holds 53 significant bits, so the top 53 are scaled by 2^-53. The largest result is
    // 1 - 2^-53, never 1.
    constexpr int BITS = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(nextBits() >> (64 - BITS)), -BITS);
}

double Random::between(double low, double high) {
    return low + (high - low) * next();
}

int Random::below(int count) {
    if (count <= 0)
        return 0;
    const auto range = static_cast<std::uint64_t>(count);
    // This is 2^64 modulo `range`, since unsigned negation wraps. Dropping the words below it
    // leaves a multiple of `range`, so no remainder is favoured. For 6 it is 4, and the words 0 to
    // 3 are drawn again.
    const std::uint64_t uneven = -range % range;
    std::uint64_t bits = nextBits();
    while (bits < uneven)
        bits = nextBits();
    return static_cast<int>(bits % range);
}

struct SeededRandom::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

SeededRandom::SeededRandom(std::uint64_t seed) : mGenerator(std::make_unique<Generator>(seed)) {}

// Defined here because the unique_ptr needs the complete `Generator` to delete it.
SeededRandom::~SeededRandom() = default;

std::uint64_t SeededRandom::nextBits() {
    return (*mGenerator)();
}

} // namespace vespry
