#pragma once

#include <cstdint>

namespace vespry {

/// One pixel, as it lies in memory.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    /// From a 0xRRGGBB colour.
    static constexpr Rgba fromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    constexpr std::uint32_t rgb() const { return static_cast<std::uint32_t>(red << 16 | green << 8 | blue); }

    bool operator==(const Rgba&) const = default;
};

} // namespace vespry
