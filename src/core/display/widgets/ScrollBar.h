#pragma once

#include "engine/display/Quad.h"

namespace vespry {

class Tween;

/// The thin position mark of a scrollable container. It fades in when asked and out once it has stood still.
class ScrollBar final : public Quad {
public:
    static constexpr double SCROLL_BAR_FADE_TIME = 0.5;
    static constexpr int SCROLL_BAR_FADE_DELAY = 350;

    ScrollBar(double width, double height, Color color);

    /// A real move restarts the wait before the bar fades out.
    void slideTo(Point place);
    void fadeIn() { fadeTo(1); }
    void stopFading();
    void hide();
    /// Counts milliseconds in which nobody touches the container.
    void rest(int dt);

private:
    void fadeTo(double alpha);

    std::shared_ptr<Tween> mFade;
    int mHideDelay = 0;
};

} // namespace vespry
