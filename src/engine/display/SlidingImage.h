#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace vespry {

/// An image that acts out a gesture over and over: while it plays, it slides along one axis from where it was placed,
/// starting and stopping gently, rests until its cycle ends, and slides again from the same place.
class SlidingImage : public Image, public Animatable {
public:
    enum class Axis { X, Y };

    struct Stroke {
        Axis axis = Axis::X;
        /// In points; negative slides left or up.
        double travel = 0;
        /// In seconds: the slide, and the whole cycle that begins with it.
        double seconds = 0;
        double cycleSeconds = 0;
    };

    SlidingImage(TexturePtr texture, Stroke stroke);

    /// Setting the position along the stroke's axis also sets where each slide starts.
    void setX(double x) override;
    void setY(double y) override;

    /// From the start of a cycle.
    void play();
    /// The image stays where it is.
    void stop();
    void advanceTime(double seconds) override;

private:
    void place(double along);

    Stroke mStroke;
    double mHome = 0;
    double mElapsed = 0;
};

} // namespace vespry
