#pragma once

#include "baker/art/Illustrations.h"
#include "baker/art/Typeface.h"
#include "baker/image/Image.h"

#include <pugixml.hpp>

#include <mutex>
#include <optional>
#include <string>

namespace vespry::baker {

/// Turns the markup of a drawing into pixels. It may be used from several threads, and reads the typeface and the
/// illustrations only when a drawing needs them.
class Renderer {
public:
    /// `packages` is the folder that npm installs into.
    explicit Renderer(Path packages) : mPackages(std::move(packages)) {}

    /// Draws the `area` (in pixels) of the markup, `density` pixels to its unit. Its `glyph` elements become the
    /// outline of `glyph`, 100 units to the em. Throws std::invalid_argument for what cannot be drawn.
    Image render(const std::string& markup, const Box& area, double density, char32_t glyph = 0);

    static constexpr double GLYPH_EM = 100;

    const Typeface& typeface();
    const Illustrations& illustrations();

private:
    void fillInLetters(pugi::xml_node element);
    void fillInGlyph(pugi::xml_node element, char32_t glyph);
    void fillInIllustration(pugi::xml_node element, int number);

    Path mPackages;
    std::mutex mLoading;
    std::optional<Typeface> mTypeface;
    std::optional<Illustrations> mIllustrations;
};

} // namespace vespry::baker
