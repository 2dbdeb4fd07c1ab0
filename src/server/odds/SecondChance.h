#pragma once

#include "server/odds/Window.h"
#include "server/rules/GameRules.h"

#include <optional>

namespace vespry::server {

/// How reels that had stopped moved again.
struct Restart {
    Powerup::Effect effect = Powerup::NONE;
    /// The reel that the anchor holds or the twister hits.
    int reel = 0;
    PerReel<int> firstStops{};

    /// Whether that reel runs again. Those that a quake shakes only slide.
    bool respins(int index) const {
        return effect == Powerup::ANCHOR ? index != reel : effect == Powerup::TWISTER && index == reel;
    }
};

/// The power-ups that act on a spin without a winning line: the quake slides every reel a little, the anchor holds
/// one reel while the others run again, and the twister runs one reel again. The special symbols keep their cells.
class SecondChance {
public:
    static constexpr int MAX_SLIDE = 2;

    SecondChance(const Machine& machine, int lines, const Powerup& powerup, Random& random)
        : mMachine(machine), mLines(lines), mPowerup(powerup), mRandom(random) {}

    /// Replaces a lost window by the best of the power-up's tries.
    std::optional<Restart> improve(Window& window);
    /// Makes up a lost window that leads to the given one.
    std::optional<Restart> leadTo(const Window& window);

private:
    bool applies() const;
    Restart begin(const Window& window);
    Window moved(Window window, const Restart& restart);
    int prizeOf(const Window& window) const;
    bool looksLost(Window window, const Restart& restart) const;

    const Machine& mMachine;
    int mLines;
    const Powerup& mPowerup;
    Random& mRandom;
};

} // namespace vespry::server
