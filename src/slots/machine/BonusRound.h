#pragma once

#include "base/Lifetime.h"

namespace vespry {

class Spin;
class Sprite;
struct MachineVisit;

/// Hands over from the reels to the mini-game that a spin has won, and takes the stage back afterwards.
class BonusRound {
public:
    explicit BonusRound(const MachineVisit& visit) : mVisit(visit) {}

    /// Starts the mini-game with this spin's prize, at once or after a delay in milliseconds.
    void win(const Spin& spin, int delay);
    /// From the win to the mini-game's end.
    bool isPending() const { return mIsPending; }
    /// From the mini-game's start to its end.
    bool isPlaying() const { return mIsPlaying; }

    void giveWay(Sprite& canvas);
    void finish(Sprite& canvas);

private:
    struct Award {
        double prize = 0;
        int stages = 0;
        int symbols = 0;
        int betPerLine = 0;
        double totalBet = 0;
    };

    void doMinigame(const Award& award);

    const MachineVisit& mVisit;
    bool mIsPending = false;
    bool mIsPlaying = false;
    Lifetime mLifetime;
};

} // namespace vespry
