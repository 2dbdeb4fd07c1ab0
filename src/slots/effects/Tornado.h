#pragma once

#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"

namespace vespry {

/// The funnel of the twister power-up: a stack of swirling spirals that grows to a reel's height, fades and removes
/// itself.
class Tornado final : public Sprite, public SubNotifyReceiver {
public:
    /// It takes at least two spirals.
    Tornado(double height, int spiralCount) : mTargetHeight(height), mSpiralCount(spiralCount) {}

    std::string getName() const override { return "tornado"; }

    /// Starts it, at its position on the stage.
    void build();
    /// Stacks the spirals, each wider and taller than the one below.
    void drawTornado();

private:
    void swirl(double progress);
    void fadeOut();

    double mTargetHeight;
    int mSpiralCount;
};

} // namespace vespry
