#pragma once

#include "base/Geometry.h"

#include <string>

namespace vespry {

struct LayoutElement;

/// Where one element of a layout lies, in whole points of the master area.
struct CLayoutArea {
    CLayoutArea() = default;
    explicit CLayoutArea(const LayoutElement& element);

    Rect rectangle() const;

    std::string name;
    /// The corner from which the element is drawn: for a flipped one, its far edge.
    int x = 0;
    int y = 0;
    /// Unrotated, scale included.
    int width = 0;
    int height = 0;
    /// Without sign.
    double scaleX = 1;
    double scaleY = 1;
    bool flipH = false;
    bool flipV = false;
    /// Radians, within a quarter turn either way; a further half turn shows as both flips.
    double rotation = 0;
    /// The place in the layout's stacking order, 0 for the lowest.
    int index = -1;
};

} // namespace vespry
