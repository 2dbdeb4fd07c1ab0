/*
 * Draws a pay line as two stacks of strokes along one path, one plain and one for a win, and adds
 * a named point for each point of the path. The strokes are kept relative to a box around the
 * path, and that box gives the element its place and size.
 */
#include "core/display/layout/PayLineShapes.h"

#include <cmath>
#include <optional>
#include <span>

namespace vespry::PayLineShapes {
namespace {

constexpr std::uint32_t INK = 0x2A0D45;
constexpr std::uint32_t WHITE = 0xFFFFFF;

struct Pen {
    double thickness;
    double alpha;
    /// None for the line's own colour.
    std::optional<std::uint32_t> color = {};
    double shiftY = 0;
};

// Lowest first: a faint shadow moved down, a dark outline, the line's own colour inside it and a
// thin highlight moved up. The winning set starts with wide, faint passes that grow denser as they
// narrow, which makes the glow.
constexpr Pen PLAIN_PENS[] = {{4.4, 0.35, INK, 1.2}, {4.2, 1, INK}, {2.6, 1}, {0.8, 0.6, WHITE, -0.5}};
constexpr Pen WIN_PENS[] = {{14, 0.08},     {12, 0.1}, {10, 0.14},        {8, 0.22},
                            {6, 0.85, INK}, {4.4, 1},  {2.6, 0.4, WHITE}, {1.3, 0.95, WHITE}};
/// Room around the path for the widest pen.
constexpr double MARGIN = 8;

// The path must not be empty. The margin of 8 holds the widest pen, which reaches 14 / 2 = 7 from
// the path. A path from x 10.5 to 90 gives a box from 2 to 98, so its width is 96.
Rect boxAround(const std::vector<Point>& path) {
    Rect bounds{path.front().x, path.front().y};
    for (const Point& point : path)
        bounds = bounds.united({point.x, point.y});
    // Lines are placed at whole points.
    const Point corner{std::floor(bounds.x - MARGIN), std::floor(bounds.y - MARGIN)};
    return {corner.x, corner.y, bounds.right() + MARGIN - corner.x, bounds.bottom() + MARGIN - corner.y};
}

LayoutElement draw(const std::string& name, const std::vector<Point>& path, std::uint32_t color,
                   std::span<const Pen> pens) {
    const Rect box = boxAround(path);
    LayoutElement element{.name = name, .x = box.x, .y = box.y, .width = box.width, .height = box.height};
    for (const Pen& pen : pens) {
        LayoutStroke stroke{path, pen.thickness, pen.color.value_or(color), pen.alpha};
        // From the layout's space into the element's own, where the box's corner is 0,0.
        for (Point& point : stroke.path)
            point = point - box.topLeft() + Point{0, pen.shiftY};
        element.strokes.push_back(std::move(stroke));
    }
    return element;
}

} // namespace

std::vector<LayoutElement> build(const std::string& name, const std::vector<Point>& path, std::uint32_t color) {
    std::vector<LayoutElement> elements = {draw(name, path, color, PLAIN_PENS),
                                           draw(name + "_win", path, color, WIN_PENS)};
    int number = 1;
    for (const Point& point : path)
        elements.push_back({.name = "point_" + std::to_string(number++), .x = point.x, .y = point.y});
    return elements;
}

} // namespace vespry::PayLineShapes
