#pragma once

#include "engine/text/Align.h"
#include "engine/text/BitmapFont.h"

#include <vector>

namespace vespry {

class FontRegistry;

/// How a text is to be set.
struct TextFormat {
    std::string fontName;
    double fontSize = BitmapFont::NATIVE_SIZE;
    double boxWidth = 0;
    double boxHeight = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool kerning = true;
    bool wordWrap = true;
    bool autoScale = false;
};

/// Breaks a text into lines and places its glyphs in a box. It keeps its buffers, so a changing text allocates nothing.
class TextLayout {
public:
    struct PlacedGlyph {
        const Texture* texture = nullptr;
        Rect area;
    };

    void arrange(std::string_view text, const TextFormat& format, const FontRegistry& fonts);

    const std::vector<PlacedGlyph>& glyphs() const { return mGlyphs; }
    const Rect& bounds() const { return mBounds; }
    /// After any shrinking.
    double fontSize() const { return mFontSize; }
    int lineCount() const { return static_cast<int>(mLines.size()); }
    /// Without the blanks at which it was broken. Valid until the text changes.
    std::string_view line(int index) const { return mLines.at(index).text; }

private:
    struct Line {
        std::string_view text;
        double width = 0;
    };

    void breakLines(std::string_view text, const TextFormat& format, bool splitWords);
    void breakParagraph(std::string_view paragraph, const TextFormat& format, bool splitWords);
    /// Moves words down from the line above while the paragraph's last line is short, so that no word stands alone.
    void keepCompanyForLastWord(const TextFormat& format);
    bool fits(const TextFormat& format) const;
    void placeGlyphs(const TextFormat& format);
    double scale() const { return mFontSize / mFont->size(); }
    double lineHeight() const { return mFont->lineHeight() * scale(); }

    std::shared_ptr<const BitmapFont> mFont;
    double mFontSize = 0;
    std::vector<Line> mLines;
    std::vector<PlacedGlyph> mGlyphs;
    Rect mBounds;
};

} // namespace vespry
