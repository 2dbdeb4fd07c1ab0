#pragma once

#include "base/Geometry.h"
#include "engine/display/DisplayRef.h"

namespace vespry {

enum class TouchPhase {
    Hover, ///< A mouse moved with no button held.
    Began,
    Moved,
    Ended,
};

/// The mouse or one finger at one moment.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// In points of the stage.
    Point position;
    Point previousPosition;
    /// In seconds of the engine's running time.
    double timestamp = 0;
    /// What the touch began on, or hovers over. Valid during the event.
    DisplayObject* target = nullptr;

    /// In the space of any object; none stands for the stage.
    Point locationIn(DisplayRef space) const;
    Point previousLocationIn(DisplayRef space) const;
};

} // namespace vespry
