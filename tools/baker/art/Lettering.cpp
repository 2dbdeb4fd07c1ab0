/*
 * Sets a line of text as one SVG path. A first pass measures where each letter starts, in ems, and
 * only the full width then gives the scale and the anchor that the second pass needs to place
 * every outline point.
 */
#include "baker/art/Lettering.h"

#include "baker/art/Typeface.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

namespace vespry::baker {

namespace {

using Point = Typeface::Point;

/// Where `offset`, measured from the middle of a letter that stands `distance` along the line, comes to lie.
Point alongLine(Point offset, double distance, double arc) {
    // The centre of the arch lies at (0, arc), and distance / arc is the angle walked around it.
    // At distance 0 the point stays put: y is offset.y - arc + arc.
    if (arc == 0)
        return {distance + offset.x, offset.y};
    const double sine = std::sin(distance / arc);
    const double cosine = std::cos(distance / arc);
    const double fromCentre = offset.y - arc;
    return {offset.x * cosine - fromCentre * sine, offset.x * sine + fromCentre * cosine + arc};
}

} // namespace

std::string Lettering::pathOf(std::u32string_view text, const Typeface& typeface) const {
    std::vector<double> pens;
    double width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            width += spacing + typeface.kerning(text[i - 1], text[i]);
        pens.push_back(width);
        width += typeface.glyph(text[i]).advance;
    }
    const double scale = maxWidth > 0 && width * size > maxWidth ? maxWidth / width : size;

    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        const Typeface::Glyph& glyph = typeface.glyph(text[i]);
        const double distance = (pens[i] + glyph.advance / 2 - width * anchor) * scale;
        for (const Typeface::Segment& segment : glyph.outline) {
            if (segment.command == 'M' && !path.empty())
                path += 'Z';
            path += segment.command;
            for (const Point& point : segment.points) {
                // Turning happens around the letter's middle. Outlines rise from the baseline into
                // negative y, so half the capital height is added.
                const Point offset{(point.x - glyph.advance / 2) * scale,
                                   (point.y + typeface.capitalHeight() / 2) * scale};
                const Point placed = alongLine(offset, distance, arc);
                path += fmt::format("{:.3f} {:.3f} ", placed.x, placed.y);
            }
        }
    }
    return path.empty() ? path : path + 'Z';
}

} // namespace vespry::baker
