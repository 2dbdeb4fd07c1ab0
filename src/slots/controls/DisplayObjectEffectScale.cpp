/*
 * Makes one object pulse on the animation clock. `setDisplayObject` notes the object's scale, and
 * `advanceTime` multiplies that base, so that rounding never adds up. The object is held weakly:
 * once it is gone, a tick changes nothing.
 */
#include "slots/controls/DisplayObjectEffectScale.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/DisplayObject.h"

#include <cmath>

namespace vespry {

namespace {

constexpr double POP_GROWTH = 0.05;
constexpr double POP_RADIANS_PER_SECOND = 2;
/// A high even power leaves only the peaks of the sine.
constexpr int POP_SHARPNESS = 32;

} // namespace

void DisplayObjectEffectScale::setDisplayObject(const std::shared_ptr<DisplayObject>& object) {
    // Comes before the base scale is read: the same object set again in mid-pop would otherwise
    // keep its enlarged scale.
    scaleBy(1);
    Engine::current().clock().remove(*this);
    mObject = object;
    if (!object)
        return;
    mBaseScale = {object->scaleX(), object->scaleY()};
    mElapsed = 0;
    Engine::current().clock().add(*this);
}

std::string DisplayObjectEffectScale::getName() const {
    const auto object = mObject.lock();
    return object ? object->name() : "";
}

void DisplayObjectEffectScale::advanceTime(double seconds) {
    mElapsed += seconds;
    // The factor peaks at 1.05 after 0.785 seconds and every 1.57 seconds from there; at 0.5
    // seconds it is still about 1.0002.
    scaleBy(1 + POP_GROWTH * std::pow(std::sin(POP_RADIANS_PER_SECOND * mElapsed), POP_SHARPNESS));
}

void DisplayObjectEffectScale::scaleBy(double factor) {
    if (const auto object = mObject.lock()) {
        object->setScaleX(mBaseScale.x * factor);
        object->setScaleY(mBaseScale.y * factor);
    }
}

} // namespace vespry
