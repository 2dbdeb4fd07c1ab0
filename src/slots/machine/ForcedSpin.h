#pragma once

#include "slots/machine/Spin.h"

#include <vector>

namespace vespry {

/// A spin of five reels that names its symbols outright instead of positions on the strips.
class ForcedSpin : public Spin {
public:
    static constexpr int REEL_COUNT = 5;

    /// The symbols of the top, middle and bottom rows, left to right.
    std::vector<int> frow0;
    std::vector<int> frow1;
    std::vector<int> frow2;

protected:
    ForcedSpin() : Spin(REEL_COUNT) {}
};

/// One of the tutorial's scripted spins.
class TutorialSpin final : public ForcedSpin {};

/// The result of a real-money bet.
class BetableSpin final : public ForcedSpin {};

} // namespace vespry
