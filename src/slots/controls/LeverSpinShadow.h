#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace vespry {

/// A ghost of the lever's knob that slides down again and again, to show a new player how to pull it.
class LeverSpinShadow : public Image, public Animatable {
public:
    /// Seconds of a whole cycle, and of the stroke with which it begins.
    static constexpr double TOTAL_TIME = 2.5;
    static constexpr double CICLE_TIME = 1.5;

    /// `height` is that of the lever's area.
    LeverSpinShadow(TexturePtr texture, double height);

    /// Also sets where the strokes begin.
    void setY(double y) override;

    void play();
    void stop();
    void advanceTime(double seconds) override;

private:
    double mTravel;
    double mHomeY = 0;
    double mElapsed = 0;
};

} // namespace vespry
