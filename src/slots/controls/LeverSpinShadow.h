#pragma once

#include "engine/display/SlidingImage.h"

namespace vespry {

/// A ghost of the lever's knob that slides down again and again, to show a new player how to pull it.
class LeverSpinShadow : public SlidingImage {
public:
    /// Seconds of a whole cycle, and of the stroke with which it begins.
    static constexpr double TOTAL_TIME = 2.5;
    static constexpr double CICLE_TIME = 1.5;

    /// `height` is that of the lever's area.
    LeverSpinShadow(TexturePtr texture, double height);
};

} // namespace vespry
