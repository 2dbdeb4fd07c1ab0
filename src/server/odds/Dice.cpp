/*
 * Hands out 64 bits at a time, from the seeded generator once there is one, otherwise from a batch
 * that is refilled when empty.
 */
#include "server/odds/Dice.h"

#include <sodium.h>

namespace vespry::server {

std::uint64_t Dice::nextBits() {
    constexpr std::size_t BATCH = 32;
    if (mSeeded)
        return mSeeded->nextBits();
    if (mUnused.empty()) {
        mUnused.resize(BATCH);
        randombytes_buf(mUnused.data(), BATCH * sizeof(std::uint64_t));
    }
    const std::uint64_t bits = mUnused.back();
    mUnused.pop_back();
    return bits;
}

} // namespace vespry::server
