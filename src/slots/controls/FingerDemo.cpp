#include "slots/controls/FingerDemo.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

namespace vespry {

namespace {
constexpr double SWEPT_SHARE = 0.8;
}

FingerDemo::FingerDemo(TexturePtr texture, double width) : Image(std::move(texture)), mTravel(SWEPT_SHARE * width) {}

void FingerDemo::setX(double x) {
    mHomeX = x;
    Image::setX(x);
}

void FingerDemo::play() {
    mElapsed = 0;
    Engine::current().clock().add(*this);
}

void FingerDemo::stop() {
    Engine::current().clock().remove(*this);
}

void FingerDemo::advanceTime(double seconds) {
    mElapsed += seconds;
    if (mElapsed < CICLE_TIME) {
        const double t = mElapsed / CICLE_TIME;
        Image::setX(mHomeX - t * t * (3 - 2 * t) * mTravel);
    } else if (mElapsed > TOTAL_TIME) {
        mElapsed -= TOTAL_TIME;
    }
}

} // namespace vespry
