#pragma once

#include "engine/display/SlidingImage.h"

namespace vespry {

/// A finger that shows how to swipe: it slides left from where it was placed, rests, and starts again.
class FingerDemo final : public SlidingImage {
public:
    /// In seconds: one cycle, and the part of it in which the finger moves.
    static constexpr double TOTAL_TIME = 2.5;
    static constexpr double CICLE_TIME = 1.5;

    /// It sweeps most of `width`.
    FingerDemo(TexturePtr texture, double width);
};

} // namespace vespry
