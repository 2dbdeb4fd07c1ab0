#pragma once

#include "engine/input/Touch.h"

namespace vespry {

/// One touch on its way from the object it hit up to the stage; or, without a touch, word to the objects that the
/// mouse has left them. Each finger has events of its own.
class TouchEvent {
public:
    TouchEvent(DisplayObject& target, const Touch* touch) : mTarget(target), mTouch(touch) {}

    /// Null when the pointer has left the listening object.
    const Touch* touch() const { return mTouch; }
    /// The touch if it is in that phase.
    const Touch* touch(TouchPhase phase) const { return mTouch && mTouch->phase == phase ? mTouch : nullptr; }
    /// The touch if it belongs to `object` or to something below it.
    const Touch* touchOf(DisplayRef object) const;
    const Touch* touchOf(DisplayRef object, TouchPhase phase) const { return touch(phase) ? touchOf(object) : nullptr; }

    /// The object the event started from.
    DisplayObject& target() const { return mTarget; }

    /// Keeps the event from the ancestors; the present object's other listeners still hear it.
    void stopPropagation() { mStopped = true; }
    bool isStopped() const { return mStopped; }

private:
    DisplayObject& mTarget;
    const Touch* mTouch;
    bool mStopped = false;
};

} // namespace vespry
