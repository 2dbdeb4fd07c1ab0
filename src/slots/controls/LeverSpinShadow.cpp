#include "slots/controls/LeverSpinShadow.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

namespace vespry {

namespace {

constexpr double GHOST_ALPHA = 0.5;
constexpr double TRAVEL_SHARE = 0.8;

} // namespace

LeverSpinShadow::LeverSpinShadow(TexturePtr texture, double height)
    : Image(std::move(texture)), mTravel(TRAVEL_SHARE * height) {
    Image::setAlpha(GHOST_ALPHA);
}

void LeverSpinShadow::setY(double y) {
    mHomeY = y;
    Image::setY(y);
}

void LeverSpinShadow::play() {
    mElapsed = 0;
    Engine::current().clock().add(*this);
}

void LeverSpinShadow::stop() {
    Engine::current().clock().remove(*this);
}

void LeverSpinShadow::advanceTime(double seconds) {
    mElapsed += seconds;
    if (mElapsed < CICLE_TIME) {
        const double share = mElapsed / CICLE_TIME;
        Image::setY(mHomeY + share * share * (3 - 2 * share) * mTravel);
    } else if (mElapsed > TOTAL_TIME) {
        mElapsed -= TOTAL_TIME;
    }
}

} // namespace vespry
