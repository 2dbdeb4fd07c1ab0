#include "engine/input/TouchEvent.h"

#include "engine/display/Stage.h"

namespace vespry {

const Touch* TouchEvent::touchOf(DisplayRef object) const {
    // Every touch is the stage's, also one whose target has left it.
    return mTarget.isWithin(object) || dynamic_cast<const Stage*>(object.get()) ? mTouch : nullptr;
}

} // namespace vespry
