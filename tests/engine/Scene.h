/*
 * Gives the engine's test cases a small stage to draw on, with matchers and printers for what
 * comes out. areaOf and pixel take a new screenshot at each call, so a change shows at the next
 * look without a step in between.
 */
#pragma once

#include "engine/display/Quad.h"
#include "support/Driver.h"
#include "support/PlainArt.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace vespry {

inline constexpr Color RED = 0xFF0000;
inline constexpr Color GREEN = 0x00FF00;
inline constexpr Color BLUE = 0x0000FF;

// GoogleTest finds this by the argument's namespace, so it has to stay in vespry beside Rgba.
inline void PrintTo(const Rgba& pixel, std::ostream* out) {
    *out << fmt::format("#{:06X} alpha {}", pixel.rgb(), pixel.alpha);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

/// Allows for the GPU's rounding.
MATCHER_P2(IsColor, rgb, alpha, testing::PrintToString(Rgba::fromRgb(rgb, alpha))) {
    const Rgba expected = Rgba::fromRgb(rgb, alpha);
    // A channel may be off by 3: 125 passes for 128, 124 does not.
    const auto near = [](int first, int second) { return std::abs(first - second) <= 3; };
    return near(arg.red, expected.red) && near(arg.green, expected.green) && near(arg.blue, expected.blue) &&
           near(arg.alpha, expected.alpha);
}

inline auto IsColor(Color rgb) {
    return IsColor(rgb, 255);
}

inline auto IsRect(double x, double y, double width, double height) {
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    // FieldsAre takes the rectangle apart in the order its fields are declared, so these must keep
    // that order.
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

inline std::shared_ptr<Quad> addQuad(Sprite& parent, const Rect& area, Color color = WHITE) {
    auto quad = parent.addChild(create<Quad>(area.width, area.height, color));
    quad->setPosition(area.topLeft());
    return quad;
}

/// A black stage of 100 by 100 points, a pixel each.
class Scene : public testing::Test {
protected:
    /// The smallest rectangle around the screen's pixels of exactly that colour.
    Rect areaOf(Color color) {
        const Bitmap screen = driver.screenshot();
        std::optional<Rect> area;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                // Blended edges do not match and stay outside the area. Without a match the result
                // is an empty rectangle at the origin.
                if (screen.pixel(x, y).rgb() == color)
                    area = area.value_or(pixel).united(pixel);
            }
        }
        return area.value_or(Rect{});
    }

    Rgba pixel(int x, int y) { return driver.screenshot().pixel(x, y); }

    // Must stand before the two references, which are bound from it in the order of declaration.
    Driver driver{{.width = 100, .height = 100}};
    Engine& engine = driver.engine();
    Stage& stage = driver.stage();
};

} // namespace vespry
