#include "core/component/InactivityTimer.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"

namespace vespry {

void InactivityTimer::start(std::int64_t intervalMs) {
    if (!mIntervalMs) {
        Stage& stage = Engine::current().stage();
        stage.keyDown.connect(mListening, [this](const KeyInput&) { mIdleMs = 0; });
        // Not the stage's own touch event: the controls that spin stop theirs before it gets there.
        stage.touchBegan.connect(mListening, [this](const Touch&) { mIdleMs = 0; });
    }
    mIntervalMs = intervalMs;
    arm();
}

void InactivityTimer::arm() {
    mIdleMs = 0;
    mArmed = mIntervalMs.has_value();
}

bool InactivityTimer::advance(int dt) {
    if (!mArmed)
        return false;
    mIdleMs += dt;
    mArmed = mIdleMs < *mIntervalMs;
    return !mArmed;
}

} // namespace vespry
