#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace vespry {

/// A finger that shows how to swipe: it slides left from where it was placed, rests, and starts again.
class FingerDemo final : public Image, public Animatable {
public:
    /// In seconds: one cycle, and the part of it in which the finger moves.
    static constexpr double TOTAL_TIME = 2.5;
    static constexpr double CICLE_TIME = 1.5;

    /// It sweeps most of `width`.
    FingerDemo(TexturePtr texture, double width);

    /// Also sets where each swipe starts.
    void setX(double x) override;
    void play();
    /// The finger stays where it is.
    void stop();
    void advanceTime(double seconds) override;

private:
    double mTravel;
    double mHomeX = 0;
    double mElapsed = 0;
};

} // namespace vespry
