#pragma once

#include "core/display/layout/CLayoutArea.h"
#include "engine/text/Align.h"

#include <cstdint>
#include <string>

namespace vespry {

/// The area of a text element, with the format of its text. Its scale is always 1.
struct CLayoutTextArea : CLayoutArea {
    CLayoutTextArea() = default;
    /// The element must be a text field.
    explicit CLayoutTextArea(const LayoutElement& element);

    double fontSize = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool autoScale = true;
    bool bold = true;
    std::uint32_t fontColor = 0;
    /// The face, followed by the words of its filters: "GROBOLD Glow".
    std::string fontName;
};

} // namespace vespry
