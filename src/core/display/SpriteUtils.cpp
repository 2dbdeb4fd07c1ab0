/*
 * Adjusts pivots and positions of display objects and draws textured lines. The pivot and
 * alignment helpers change the object they are given and return it, so calls can be chained. A
 * line is one stretched body image plus up to two cap images, all added as children of the target.
 */
#include "core/display/SpriteUtils.h"

#include "base/Random.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "platform/Runtime.h"

#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace vespry::SpriteUtils {

namespace {

constexpr char LINE_GROUP[] = "common";
constexpr char CAP_SUFFIX[] = "_corner_left";
constexpr double CAP_WIDTH_FACTOR = 0.7;

/// A piece of a line, which turns about the middle of its left (0) or right (1) edge.
std::shared_ptr<Image> addLinePiece(Sprite& target, const TexturePtr& texture, double edge, Point place, double angle,
                                    Color color, double thickness) {
    auto piece = target.addChild(create<Image>(texture));
    // Half the height keeps the thickness spreading evenly to both sides of the line.
    piece->setPivot(edge * texture->width(), texture->height() / 2);
    piece->setPosition(place);
    piece->setScaleY(thickness);
    piece->setRotation(angle);
    piece->setColor(color);
    return piece;
}

} // namespace

DisplayObject& changePivotWithoutChangingPosition(DisplayObject& object, Point fraction) {
    const Rect bounds = object.localBounds();
    const Point pivot = {bounds.x + bounds.width * fraction.x, bounds.y + bounds.height * fraction.y};
    // The position moves by the pivot's shift times the scale, which needs the old pivot, so this
    // runs before setPivot(). With pivot 0, scale 2 and bounds from 0 to 100, the middle gives
    // pivot 50 and x grows by 100.
    object.setPosition(object.x() + (pivot.x - object.pivotX()) * object.scaleX(),
                       object.y() + (pivot.y - object.pivotY()) * object.scaleY());
    object.setPivot(pivot.x, pivot.y);
    return object;
}

DisplayObject& alignDisplayObjects(DisplayObject& object, const DisplayObject& target) {
    const auto pivotToMiddle = [](const DisplayObject& of) {
        // Dividing by the scale brings the size into the object's own units, in which the pivot is
        // given.
        return Point{of.width() / (2 * of.scaleX()) - of.pivotX(), of.height() / (2 * of.scaleY()) - of.pivotY()};
    };
    object.setPosition(target.position() + pivotToMiddle(target) - pivotToMiddle(object));
    return object;
}

void drawLine(Sprite& target, double x, double y, double dx, double dy, Color color, double thickness, double alpha,
              const std::string& texture, LineFade fade) {
    CResourceMng& resources = CResourceMng::getInstance();
    const Point start = {x, y};
    // Rounded down to whole units: (10, 10) measures 14.14 and gives 14, and a vector shorter than
    // 1 gives a body of no width.
    const double length = std::floor(std::hypot(dx, dy));
    const double angle = std::atan2(dy, dx);

    const TexturePtr bodyTexture = resources.getTexture(texture, LINE_GROUP);
    if (!bodyTexture)
        throw std::invalid_argument(
            fmt::format("drawLine: the group \"{}\" has no texture \"{}\"", LINE_GROUP, texture));
    const auto body = addLinePiece(target, bodyTexture, 0, start, angle, color, thickness);
    body->setScaleX(length / body->texture()->width());
    body->setSmoothing(Smoothing::None);
    body->setAlpha(alpha);
    if (fade != DRAW_LINE_GRADIENT_ALPHA_NONE) {
        const bool atStart = fade == DRAW_LINE_GRADIENT_ALPHA_LEFT_0;
        body->setCornerAlpha(atStart ? Corner::TopLeft : Corner::TopRight, 0);
        body->setCornerAlpha(atStart ? Corner::BottomLeft : Corner::BottomRight, 0);
    }

    const TexturePtr cap = resources.getTexture(texture + CAP_SUFFIX, LINE_GROUP);
    if (!cap)
        return;
    // Uses the floored length, not x + dx, so that the cap meets the end of the body.
    const Point end = start + Point{std::cos(angle), std::sin(angle)} * length;
    // Both caps pivot on their right edge: this one reaches back from the start, and the negative
    // scale below mirrors the other so that it reaches onward from the end.
    if (fade != DRAW_LINE_GRADIENT_ALPHA_LEFT_0)
        addLinePiece(target, cap, 1, start, angle, color, thickness)->setScaleX(CAP_WIDTH_FACTOR * thickness);
    if (fade != DRAW_LINE_GRADIENT_ALPHA_RIGHT_0)
        addLinePiece(target, cap, 1, end, angle, color, thickness)->setScaleX(-CAP_WIDTH_FACTOR * thickness);
}

double randomMinMax(double min, double max) {
    return Runtime::current().random().between(min, max);
}

} // namespace vespry::SpriteUtils
