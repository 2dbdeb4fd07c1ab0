/*
 * Extends an element's area with its text format; the scale is reset to 1 because width and height
 * already include it.
 */
#include "core/display/layout/CLayoutTextArea.h"

#include "core/display/layout/LayoutElement.h"

namespace vespry {

CLayoutTextArea::CLayoutTextArea(const LayoutElement& element) : CLayoutArea(element) {
    // Throws std::bad_optional_access when the element has no text.
    const LayoutTextFormat& format = element.text.value();
    scaleX = scaleY = 1;
    fontSize = format.size;
    hAlign = format.align;
    fontColor = format.color;
    fontName = format.font;
    for (const std::string& filter : format.filters)
        fontName += " " + filter;
}

} // namespace vespry
