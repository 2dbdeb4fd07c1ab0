/*
 * Converts the touch's stage positions into the space of an object, or returns them unchanged when
 * none is given.
 */
#include "engine/input/Touch.h"

#include "engine/display/DisplayObject.h"

namespace vespry {

Point Touch::locationIn(DisplayRef space) const {
    return space.get() ? space.get()->globalToLocal(position) : position;
}

Point Touch::previousLocationIn(DisplayRef space) const {
    return space.get() ? space.get()->globalToLocal(previousPosition) : previousPosition;
}

} // namespace vespry
