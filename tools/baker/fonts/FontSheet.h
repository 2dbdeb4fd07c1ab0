#pragma once

#include "baker/art/Drawing.h"
#include "baker/image/Image.h"

#include <map>
#include <string>
#include <vector>

namespace vespry::baker {

class Cache;
class Renderer;
class Typeface;

/// One size of a bitmap font: a page of glyphs, each painted as its `font` element says, and the page's description.
class FontSheet {
public:
    static constexpr char PAGE_FILE[] = "page.png";
    static constexpr char DESCRIPTION_FILE[] = "font.xml";

    /// A sheet for each of the font's `sizes`.
    static std::vector<FontSheet> sheetsOf(const Drawing& font);

    const std::string& face() const { return mFace; }
    int size() const { return mSize; }

    /// The name under which the sheet is also built into the game, or "".
    const std::string& embeddedName() const { return mEmbeddedName; }

    /// The cache entry with the page and the description.
    Path bake(Renderer& renderer, Cache& cache) const;

private:
    struct PaintedGlyph {
        Image image;
        int left = 0; ///< From the pen.
        int top = 0;  ///< From the middle of the capitals.
        Box place;
    };
    using PaintedGlyphs = std::map<char32_t, PaintedGlyph>;

    FontSheet(const Drawing& font, int size);

    /// The letter whose shape stands for `letter`, or 0 if the sheet goes without it.
    char32_t shapeOf(char32_t letter) const;
    PaintedGlyphs paintGlyphs(Renderer& renderer) const;
    static Image arrange(PaintedGlyphs& glyphs);
    /// The page's size goes in too, so that the game can wait with decoding it until a text draws with it.
    std::string describe(const PaintedGlyphs& glyphs, const Typeface& typeface, const Image& page) const;
    int toPixels(double ems) const;

    Path mSource;
    std::string mMarkup;
    std::string mFace;
    std::string mOnlyLetters; ///< Empty for all of the typeface.
    std::string mEmbeddedName;
    int mSize; ///< Pixels to the em.
    bool mIsAllCapitals;
    double mSpacing;
    double mLineHeight;
};

} // namespace vespry::baker
