#pragma once

#include "base/Geometry.h"
#include "engine/render/Color.h"

#include <span>

namespace vespry {

class Bitmap;

/// Paints anti-aliased shapes over a bitmap, which must outlive it.
class BitmapPainter {
public:
    /// `scale` is the number of pixels per unit of the shapes' coordinates.
    explicit BitmapPainter(Bitmap& bitmap, double scale = 1) : mBitmap(bitmap), mScale(scale) {}

    /// Makes every pixel transparent.
    void clear();
    void fillRect(const Rect& rect, Color color, double alpha = 1);
    void fillCircle(Point center, double radius, Color color, double alpha = 1);
    void fillTriangle(Point first, Point second, Point third, Color color, double alpha = 1);
    /// With round ends and joints; where the line meets itself it is painted once.
    void drawPolyline(std::span<const Point> points, double thickness, Color color, double alpha = 1);

private:
    /// Paints the pixels near `area`, each by the share of it (0 to 1) that `coverage` gives for its centre.
    template <class Coverage>
    void paint(const Rect& area, Color color, double alpha, Coverage coverage);

    Bitmap& mBitmap;
    double mScale;
};

} // namespace vespry
