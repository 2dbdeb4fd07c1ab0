#include "slots/controls/TutorialCircle.h"

namespace vespry {

void TutorialCircle::setDelay(double seconds) {
    mDelay = seconds;
    mElapsed = 0;
    setAlpha(0);
}

void TutorialCircle::advanceTime(double seconds) {
    FrameClip::advanceTime(seconds);
    mElapsed += seconds;
    if (mElapsed > mDelay && alpha() == 0) {
        replay();
        setAlpha(1);
    }
    if (mElapsed > mDelay + ANIMATION_CICLE_LENGTH) {
        replay();
        mElapsed = mDelay;
    }
}

void TutorialCircle::replay() {
    stop();
    play();
}

} // namespace vespry
