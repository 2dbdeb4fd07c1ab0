#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

#include <memory>

namespace vespry {

class Quad;
class Tween;

/// One grain of the dust that flies off a scratched cover: it flies out, holds still for a moment and fades while it
/// shrinks and spins. A cell keeps a fixed pool of them and restarts the dead ones.
class ScratchCardParticle : public Sprite {
public:
    /// Per millisecond.
    static constexpr double SCALE_SPEED = 1.0 / 2000;
    static constexpr double ALPHA_SPEED = 1.0 / 1000;
    static constexpr double ROTATION_SPEED = 1.0 / 200;

    enum State { STATE_DEAD, STATE_RAISING, STATE_ALIVE, STATE_DYING };

    static constexpr double FLIGHT_SECONDS = 0.5;
    static constexpr int HOLD_MS = 100;

    ScratchCardParticle();

    /// Flies from (x, y) to the target as a square of that size and colour.
    void start(double x, double y, double targetX, double targetY, double width, double height, Color color);
    void stop();
    bool isDead() const { return mState == STATE_DEAD; }
    State state() const { return mState; }
    /// Only the hold and the fade move by this; the flight runs on the shared clock.
    void update(int dt);
    void dispose() override;

private:
    State mState = STATE_DEAD;
    int mTimer = 0;
    std::shared_ptr<Tween> mTween;
    std::shared_ptr<Quad> mQuad;
};

} // namespace vespry
