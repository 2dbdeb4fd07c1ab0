#pragma once

#include "base/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vespry {

/// Seeded damage to a file or a reply, for tests that a reader refuses or skips what it cannot use. One seed gives one
/// damage on every machine, so a failing case is kept by its seed.
///
///     Mutator mutator(seed);
///     const std::string reply = mutator.json(good);   // mutator.what() says what was done
class Mutator {
public:
    /// Few enough to keep a suite fast; each one picks another kind of damage and another place.
    static constexpr std::array<std::uint64_t, 12> SEEDS = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233};

    explicit Mutator(std::uint64_t seed);

    /// Flips, deletes or repeats a few bytes, or cuts the text short.
    std::string bytes(std::string text);
    /// Gives one value of the document another kind, or an odd number, or the text damaged by `bytes`.
    std::string json(std::string_view text);
    /// Drops or repeats an attribute or an element, gives an attribute an odd number, or damages the text by `bytes`.
    std::string xml(std::string_view text);

    /// The last damage, for a failure's message.
    const std::string& what() const { return mWhat; }

private:
    /// Huge, negative, not-a-number and empty numbers, as text.
    std::string oddNumber();

    SeededRandom mRandom;
    std::string mWhat;
};

} // namespace vespry
