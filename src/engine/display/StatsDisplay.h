#pragma once

#include "engine/display/Sprite.h"

namespace vespry {

class TextField;

/// A small panel with the frame rate and the draw calls, for developers.
class StatsDisplay : public Sprite {
public:
    StatsDisplay();

    void countFrame(double seconds, int drawCalls);

private:
    std::shared_ptr<TextField> mText;
    double mSeconds = 0;
    int mFrames = 0;
};

} // namespace vespry
