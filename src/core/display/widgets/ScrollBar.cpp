/*
 * Moves a bar whose wait of 350 milliseconds is refilled by slideTo and used up by rest, with one
 * tween for both fades.
 */
#include "core/display/widgets/ScrollBar.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <algorithm>

namespace vespry {

ScrollBar::ScrollBar(double width, double height, Color color) : Quad(width, height, color), mFade(create<Tween>()) {}

void ScrollBar::slideTo(Point place) {
    if (place == position())
        return;
    setPosition(place);
    mHideDelay = SCROLL_BAR_FADE_DELAY;
}

void ScrollBar::stopFading() {
    Engine::current().clock().remove(mFade);
}

void ScrollBar::hide() {
    // A fade still running would overwrite the zero alpha.
    stopFading();
    setAlpha(0);
}

void ScrollBar::rest(int dt) {
    mHideDelay = std::max(mHideDelay - dt, 0);
    // Alpha must be exactly 1, so a bar already partly faded does not start its fade afresh.
    if (mHideDelay == 0 && alpha() == 1)
        fadeTo(0);
}

void ScrollBar::fadeTo(double alpha) {
    mFade->reset(this, SCROLL_BAR_FADE_TIME, Easing::OUT).fadeTo(alpha);
    Engine::current().clock().add(mFade);
}

} // namespace vespry
