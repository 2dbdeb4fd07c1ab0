/*
 * Gives a losing spin another go by moving its reels again, or makes up a losing start for a
 * window already chosen. In both directions begin() picks the reel, moved() draws the new stops
 * and looksLost() tests that the start seems to pay nothing. Random numbers come from the caller's
 * generator, so an added or dropped draw changes what a seed plays.
 */
#include "server/odds/SecondChance.h"

#include "base/Numbers.h"
#include "base/Random.h"

namespace vespry::server {

std::optional<Restart> SecondChance::improve(Window& window) {
    if (!applies() || prizeOf(window) > 0)
        return std::nullopt;
    const Restart restart = begin(window);
    // A window that pays nothing can still fail here, when a scatter on a reel about to run again
    // hides the symbol that completes a run.
    if (!looksLost(window, restart))
        return std::nullopt;

    const Window first = window;
    // Starting below zero lets the first try replace the window even if it pays nothing either; on
    // a tie the earlier try stays.
    int best = -1;
    for (int i = 0; i < mPowerup.tries; ++i) {
        const Window candidate = moved(first, restart);
        if (const int prize = prizeOf(candidate); prize > best) {
            best = prize;
            window = candidate;
        }
    }
    return restart;
}

std::optional<Restart> SecondChance::leadTo(const Window& window) {
    constexpr int MAX_ATTEMPTS = 100;
    if (!applies())
        return std::nullopt;
    Restart restart;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        restart = begin(window);
        // The move works backwards too: a quake slides either way with equal chance, and a reel
        // that runs again can come from any stop.
        const Window first = moved(window, restart);
        restart.firstStops = first.stops;
        if (looksLost(first, restart))
            break;
    }
    return restart;
}

bool SecondChance::applies() const {
    return mPowerup.effect == Powerup::QUAKE || mPowerup.effect == Powerup::ANCHOR ||
           mPowerup.effect == Powerup::TWISTER;
}

Restart SecondChance::begin(const Window& window) {
    // Only the reels that every win needs can turn a loss into one.
    constexpr int SHORTEST_WIN = 3;
    return {mPowerup.effect, mRandom.below(SHORTEST_WIN), window.stops};
}

Window SecondChance::moved(Window window, const Restart& restart) {
    for (int reel = 0; reel < REELS; ++reel) {
        int& stop = window.stops[reel];
        if (restart.effect == Powerup::QUAKE) {
            const int distance = 1 + mRandom.below(MAX_SLIDE);
            // Stop 0 slid by -2 has to wrap, since symbols() would turn a negative stop into a
            // negative strip index.
            stop = wrapIndex(stop + (mRandom.below(2) == 0 ? distance : -distance), mMachine.stripLength(reel));
        } else if (restart.respins(reel)) {
            stop = mRandom.below(mMachine.stripLength(reel));
        }
    }
    return window;
}

int SecondChance::prizeOf(const Window& window) const {
    return totalPrize(evaluate(mMachine, window.symbols(mMachine), mLines));
}

/// A reel that will run again first shows its bare strip, which must not seem to win.
bool SecondChance::looksLost(Window window, const Restart& restart) const {
    for (int reel = 0; reel < REELS; ++reel) {
        if (restart.respins(reel))
            window.wilds.rows[reel] = window.scatters.rows[reel] = window.bonus.rows[reel] = SpecialRows::NONE;
    }
    return prizeOf(window) == 0;
}

} // namespace vespry::server
