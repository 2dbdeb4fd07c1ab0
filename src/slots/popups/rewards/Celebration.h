#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// Turning rays, a crown of stars and a rain of confetti and coins, to lie behind a medium popup's frame. It moves
/// only while it is on the stage, and starts over each time it gets there.
class Celebration final : public Sprite, public Animatable {
public:
    void advanceTime(double seconds) override;

protected:
    void onCreate() override;

private:
    struct Flake {
        DisplayObjectPtr picture;
        double x;
        /// From 0 to 1: how far down it starts, and how fast it falls and tumbles.
        double phase;
        double pace;
    };

    void addRain();
    void pose();

    DisplayObjectPtr mRays;
    std::vector<DisplayObjectPtr> mStars;
    std::vector<double> mStarScales;
    std::vector<Flake> mFlakes;
    Rect mRainArea;
    double mTime = 0;
};

} // namespace vespry
