#pragma once

#include "base/Numbers.h"
#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

namespace vespry {

/// An arrow that bobs above what the player should touch. Its tip is at its position. It moves from the time it is
/// made visible until it is hidden.
class TutorialArrow final : public Image, public Animatable {
public:
    explicit TutorialArrow(TexturePtr texture);

    /// Also sets the height that the arrow dips to.
    void setY(double y) override;
    void setVisible(bool visible) override;
    /// Keeps the arrow transparent for that long.
    void setDelay(double seconds);
    void advanceTime(double seconds) override;

private:
    double mHomeY = 0;
    double mElapsed = 0;
    double mDelay = NOT_A_NUMBER;
};

} // namespace vespry
