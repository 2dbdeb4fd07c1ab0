#pragma once

#include "engine/texture/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vespry {

struct XmlNode;

/// One face at one size: glyphs cut from a texture, as a bitmap-font XML file describes them in pixels. All measures
/// given out are in points, which are those pixels divided by the texture's scale.
class BitmapFont {
public:
    /// The font size that stands for the size a font was baked at.
    static constexpr double NATIVE_SIZE = -1;

    struct Glyph {
        char32_t id = 0;
        /// Null for a blank.
        TexturePtr texture;
        /// From the pen, at the top of the line, to the picture.
        Point offset;
        double advance = 0;
    };

    /// Moves along one line, glyph by glyph, at the font's own size.
    class Pen {
    public:
        Pen(const BitmapFont& font, bool useKerning) : mFont(font), mUseKerning(useKerning) {}

        /// Moves past the character and returns its glyph; null for what takes no room.
        const Glyph* write(char32_t character);
        double position() const { return mPosition; }

    private:
        const BitmapFont& mFont;
        bool mUseKerning;
        char32_t mPrevious = 0;
        double mPosition = 0;
    };

    /// Throws an XmlError that names `fileName` when the description is damaged or does not fit the texture.
    BitmapFont(TexturePtr page, const XmlNode& description, std::string_view fileName);

    const std::string& face() const { return mFace; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    double baseline() const { return mBaseline; }
    const TexturePtr& page() const { return mPage; }

    bool hasGlyph(char32_t character) const { return mGlyphs.contains(character); }
    /// For a character the font lacks, the nearest it has: the letter without its accent, plain punctuation, or a
    /// question mark. Null for what takes no room.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    /// The width of one line of UTF-8 text at a font size.
    double measure(std::string_view text, double fontSize = NATIVE_SIZE, bool useKerning = true) const;

private:
    const Glyph* findGlyph(char32_t character) const;

    TexturePtr mPage;
    std::string mFace;
    double mSize = 0;
    double mLineHeight = 0;
    double mBaseline = 0;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_map<std::uint64_t, double> mKernings;
};

} // namespace vespry
