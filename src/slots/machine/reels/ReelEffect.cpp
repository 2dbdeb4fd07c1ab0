/*
 * Ages the reel's effects and applies the speed change as a factor on the reel's multiplier, which
 * removal divides out again, so overlapping changes can end in any order.
 */
#include "slots/machine/reels/ReelEffect.h"

#include "slots/machine/reels/Reel.h"

namespace vespry {

void ReelEffect::logicUpdate(int dt) {
    mTTL += dt;
    if (!mStarted) {
        startEffect();
        mStarted = true;
    }
    if (!isAlive())
        removeEffect();
}

void ReelEffectSpeedChange::startEffect() {
    mParent.changeMaxVelocityAndDelayMultiplier(mVelocityMultiplier);
}

// An effect removed before its first update never multiplied, so there is nothing to undo.
void ReelEffectSpeedChange::removeEffect() {
    if (mStarted)
        mParent.changeMaxVelocityAndDelayMultiplier(1 / mVelocityMultiplier);
}

} // namespace vespry
