#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace vespry {

/// A light that swells and shrinks around the size it was given, for as long as it lives.
class TutorialGlow final : public Image, public Animatable {
public:
    using Image::Image;

    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    void advanceTime(double seconds) override;

protected:
    void onCreate() override;

private:
    Point mBaseScale{1, 1};
    double mElapsed = 0;
};

} // namespace vespry
