#pragma once

#include "base/Geometry.h"
#include "engine/text/Align.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// How a text element of a layout is set.
struct LayoutTextFormat {
    std::string font = "GROBOLD";
    double size = 14;
    std::uint32_t color = 0xFFFFFF;
    HAlign align = HAlign::Center;
    /// Effects baked into the face, such as "Glow".
    std::vector<std::string> filters;
};

/// One pass of a round pen along a path, in the element's own space.
struct LayoutStroke {
    std::vector<Point> path;
    double thickness = 1;
    std::uint32_t color = 0;
    double alpha = 1;
};

/// A named element of a layout movie: a place, a text field or a vector drawing.
struct LayoutElement {
    std::string name = {};
    /// The registration point: the corner that is top-left before the element is flipped and rotated.
    double x = 0;
    double y = 0;
    /// The unrotated size, scale included.
    double width = 0;
    double height = 0;
    /// Negative when mirrored.
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    /// The place in the movie's stacking order, 0 for the lowest; -1 outside a movie.
    int index = -1;
    /// Present for a text field.
    std::optional<LayoutTextFormat> text = {};
    /// The vector content, lowest first; `CResourceMng::drawDisplayObject` makes an image of it.
    std::vector<LayoutStroke> strokes = {};
};

} // namespace vespry
