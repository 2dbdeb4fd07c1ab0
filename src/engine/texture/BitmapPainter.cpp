/*
 * Paints a shape by visiting the pixels around it and asking a coverage function how much of each
 * one the shape takes. Every shape hands paint its surrounding area and such a function, both in
 * the shape's own units; paint converts to pixels with mScale and blends the colour over what the
 * bitmap holds. Rectangles measure the true overlap, while the other shapes use the distance to a
 * line or outline.
 */
#include "engine/texture/BitmapPainter.h"

#include "base/Numbers.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vespry {

namespace {

constexpr double HALF_PIXEL = 0.5;
constexpr double FULL_CHANNEL = 255;

double dot(Point first, Point second) {
    return first.x * second.x + first.y * second.y;
}

double cross(Point first, Point second) {
    return first.x * second.y - first.y * second.x;
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect around(std::span<const Point> points) {
    Rect area{points.front().x, points.front().y, 0, 0};
    for (const Point point : points)
        area = area.united({point.x, point.y, 0, 0});
    return area;
}

// Needs at least one point. The first round measures from the first point to itself, which lets a
// single point work as a line without length.
double distanceToPolyline(Point point, std::span<const Point> points) {
    double nearest = std::numeric_limits<double>::infinity();
    Point from = points.front();
    for (const Point to : points) {
        const Point along = to - from;
        const double squaredLength = dot(along, along);
        // The clamp keeps the nearest place on the segment: from (0, 0) to (10, 0), the point (13,
        // 4) has a share of 1.3, which becomes 1, and so a distance of 5. A segment without length
        // would divide by zero.
        const double share = squaredLength > 0 ? std::clamp(dot(point - from, along) / squaredLength, 0.0, 1.0) : 0;
        const Point offset = point - (from + along * share);
        nearest = std::min(nearest, dot(offset, offset));
        from = to;
    }
    return std::sqrt(nearest);
}

Rgba layOver(Rgba beneath, Rgba color, double alpha) {
    // Channels are not premultiplied here, hence the division by total, which needs an alpha above
    // 0. White at 0.5 over opaque black gives 128 and stays opaque; over a transparent pixel it
    // stays 255 with an alpha of 128.
    const double showingThrough = beneath.alpha / FULL_CHANNEL * (1 - alpha);
    const double total = alpha + showingThrough;
    const auto mix = [&](std::uint8_t above, std::uint8_t below) {
        return static_cast<std::uint8_t>(std::lround((above * alpha + below * showingThrough) / total));
    };
    return {mix(color.red, beneath.red), mix(color.green, beneath.green), mix(color.blue, beneath.blue),
            static_cast<std::uint8_t>(std::lround(total * FULL_CHANNEL))};
}

} // namespace

template <class Coverage>
void BitmapPainter::paint(const Rect& area, Color color, double alpha, Coverage coverage) {
    const Rect whole{0, 0, static_cast<double>(mBitmap.width()), static_cast<double>(mBitmap.height())};
    // The extra pixel leaves room for the soft rim, and the intersection keeps all access inside
    // the bitmap.
    const Rect pixels = grown(Matrix{mScale, 0, 0, mScale, 0, 0}.apply(area), 1).intersection(whole);
    for (int y = toInt(pixels.y); y < toInt(pixels.bottom()); ++y) {
        // The coverage also steers x: at -3 the edge is 3.5 pixels away, so the next three centres
        // cannot be covered and are passed over.
        for (int x = toInt(pixels.x); x < toInt(pixels.right()); ++x) {
            const Point center = Point{x + HALF_PIXEL, y + HALF_PIXEL} * (1 / mScale);
            const double covered = coverage(center);
            const double share = std::clamp(covered, 0.0, 1.0) * std::clamp(alpha, 0.0, 1.0);
            if (share > 0)
                mBitmap.setPixel(x, y, layOver(mBitmap.pixel(x, y), Rgba::fromRgb(color), share));
            // A coverage below 0 tells how many pixels away the shape is, so those can be skipped.
            x += toInt(std::clamp(-covered, 0.0, pixels.width));
        }
    }
}

void BitmapPainter::clear() {
    std::ranges::fill(mBitmap.pixels(), Rgba{});
}

void BitmapPainter::fillRect(const Rect& rect, Color color, double alpha) {
    paint(rect, color, alpha, [&](Point center) {
        // A pixel is a square with sides of 1 / mScale. At a scale of 2, an overlap of 0.25 by 0.5
        // is 0.125 square units, and times 4 that makes half the pixel.
        const Rect covered = grown({center.x, center.y, 0, 0}, HALF_PIXEL / mScale).intersection(rect);
        return covered.width * covered.height * mScale * mScale;
    });
}

void BitmapPainter::fillCircle(Point center, double radius, Color color, double alpha) {
    drawPolyline(std::array{center}, 2 * radius, color, alpha);
}

void BitmapPainter::fillTriangle(Point first, Point second, Point third, Color color, double alpha) {
    const std::array outline = {first, second, third, first};
    const double winding = cross(second - first, third - first);
    if (winding == 0)
        return;
    paint(around(outline), color, alpha, [&](Point center) {
        // Multiplying by the winding makes the test hold for corners given in either direction.
        const auto insideOf = [&](Point from, Point to) { return cross(to - from, center - from) * winding >= 0; };
        const bool inside = insideOf(first, second) && insideOf(second, third) && insideOf(third, first);
        const double distance = distanceToPolyline(center, outline) * mScale;
        // An edge through the centre covers half the pixel; 0.2 pixels further inside gives 0.7,
        // and half a pixel outside gives 0.
        return HALF_PIXEL + (inside ? distance : -distance);
    });
}

void BitmapPainter::drawPolyline(std::span<const Point> points, double thickness, Color color, double alpha) {
    // The negated comparison also turns away a thickness that is NaN, and around needs at least
    // one point.
    if (points.empty() || !(thickness > 0))
        return;
    const double radius = thickness / 2;
    paint(grown(around(points), radius), color, alpha,
          [&](Point center) { return HALF_PIXEL + (radius - distanceToPolyline(center, points)) * mScale; });
}

} // namespace vespry
