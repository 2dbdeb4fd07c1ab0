/*
 * Turns a string into lines and then into glyph rectangles in a box. arrange picks a size and a
 * font, breaks the text, shrinks and breaks again while it may and must, and places the glyphs
 * last, once font, size and lines are settled. The lines are views into the caller's text, which
 * must stay unchanged for as long as they are read. Scale and line height are taken from the
 * current font, so they need one to be set.
 */
#include "engine/text/TextLayout.h"

#include "base/Utf8.h"
#include "engine/text/FontRegistry.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

constexpr double SMALLEST_FONT_SIZE = 3;
constexpr double SHRINK_STEP = 0.5;
/// A box made exactly as wide as a measured text must hold it.
constexpr double FIT_TOLERANCE = 1e-6;
/// A paragraph's last line narrower than this share of its box reads as a word left behind.
constexpr double SHORTEST_LAST_LINE = 1.0 / 3;

template <class Align>
double aligned(Align align, double room) {
    // The room may be negative: text 20 wider than its box starts at -10 when centred and at -20
    // when aligned to the far edge, so it spills over instead of being moved inside.
    if (align == Align::Center)
        return room / 2;
    return align == Align{} ? 0 : room;
}

} // namespace

void TextLayout::arrange(std::string_view text, const TextFormat& format, const FontRegistry& fonts) {
    mGlyphs.clear();
    mLines.clear();
    mFontSize = fonts.resolveSize(format.fontName, format.fontSize);
    mFont = fonts.bestFor(format.fontName, mFontSize, text);
    // Without a font there is neither scale nor line height, so the layout ends up with no lines,
    // glyphs or bounds.
    if (!mFont) {
        mBounds = {};
        return;
    }

    // A word, or a number, reads better small or too wide than cut, unless the box is meant for several lines.
    breakLines(text, format, !format.autoScale && format.boxHeight >= 2 * lineHeight());
    // Each step may bring another font and so another scale, which is why the lines are broken
    // anew. The size is tested before it is reduced: 12 can go down to exactly 3, while 3.2 can
    // still become 2.7.
    while (format.autoScale && !fits(format) && mFontSize > SMALLEST_FONT_SIZE) {
        mFontSize -= SHRINK_STEP;
        mFont = fonts.bestFor(format.fontName, mFontSize, text);
        breakLines(text, format, false);
    }
    placeGlyphs(format);
}

void TextLayout::breakLines(std::string_view text, const TextFormat& format, bool splitWords) {
    mLines.clear();
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        breakParagraph(text.substr(0, end), format, splitWords);
        text.remove_prefix(end);
        // CR LF counts as one break, like a lone CR or LF. "a\n\nb" gives three lines, the middle
        // one empty, but "a\n" gives one, as nothing is left after the break.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    }
}

void TextLayout::breakParagraph(std::string_view paragraph, const TextFormat& format, bool splitWords) {
    const std::size_t first = mLines.size();
    // The body runs at least once, so an empty paragraph still becomes a line and takes up height.
    do {
        BitmapFont::Pen pen(*mFont, format.kerning);
        std::size_t lineEnd = paragraph.size();
        std::size_t lastWordStart = 0;
        bool afterBlank = false;
        bool afterWord = false;
        for (std::string_view rest = paragraph; format.wordWrap && !rest.empty();) {
            const std::size_t index = paragraph.size() - rest.size();
            const char32_t character = Utf8::takeFirst(rest);
            pen.write(character);
            if (character == U' ') {
                // Blanks before the first word of a line offer no place to break, so no broken
                // line consists of blanks alone. Blanks also skip the width test and may hang over
                // the edge.
                afterBlank = afterWord;
                continue;
            }
            if (std::exchange(afterBlank, false))
                lastWordStart = index;
            const bool overflows = pen.position() * scale() > format.boxWidth + FIT_TOLERANCE;
            // The break goes before the word that overflows. With characters 10 wide and a box of
            // 40, "aa bbb" overflows at the second b, and lineEnd becomes 3. A word alone on its
            // line is cut only if splitWords allows it, and only after its first character, so
            // that each round takes some text and the loop ends.
            if (overflows && (lastWordStart > 0 || (splitWords && afterWord))) {
                lineEnd = lastWordStart > 0 ? lastWordStart : index;
                break;
            }
            afterWord = true;
        }
        std::string_view line = paragraph.substr(0, lineEnd);
        paragraph.remove_prefix(lineEnd);
        // The blanks at which a line was broken would push it off its alignment.
        if (!paragraph.empty())
            line = line.substr(0, line.find_last_not_of(' ') + 1);
        mLines.push_back({line, mFont->measure(line, mFontSize, format.kerning)});
    } while (!paragraph.empty());
    // Counting from first keeps words from being pulled out of the previous paragraph.
    if (mLines.size() - first >= 2)
        keepCompanyForLastWord(format);
}

void TextLayout::keepCompanyForLastWord(const TextFormat& format) {
    Line& last = mLines.back();
    Line& above = mLines[mLines.size() - 2];
    const char* const end = last.text.data() + last.text.size();
    while (last.width < format.boxWidth * SHORTEST_LAST_LINE) {
        const std::size_t blank = above.text.find_last_of(' ');
        if (blank == std::string_view::npos)
            return;
        const std::string_view shorter = above.text.substr(0, above.text.find_last_not_of(' ', blank) + 1);
        const std::size_t wordStart = blank + 1;
        // The two lines are neighbours in the same string, so the longer one is simply a view from
        // the moved word to the old end, including the blanks that were trimmed at the break.
        const std::string_view longer(above.text.data() + wordStart, end - (above.text.data() + wordStart));
        const double shorterWidth = mFont->measure(shorter, mFontSize, format.kerning);
        const double longerWidth = mFont->measure(longer, mFontSize, format.kerning);
        // The line above must not be left short in its turn.
        if (longerWidth > format.boxWidth + FIT_TOLERANCE || shorterWidth < format.boxWidth * SHORTEST_LAST_LINE)
            return;
        above = {shorter, shorterWidth};
        last = {longer, longerWidth};
    }
}

bool TextLayout::fits(const TextFormat& format) const {
    // One line may stand in a box as low as its type, without the leading around it.
    const double height = lineCount() == 1 ? std::min(lineHeight(), mFontSize) : lineCount() * lineHeight();
    return height <= format.boxHeight + FIT_TOLERANCE &&
           std::ranges::all_of(mLines, [&](const Line& line) { return line.width <= format.boxWidth + FIT_TOLERANCE; });
}

void TextLayout::placeGlyphs(const TextFormat& format) {
    const double height = lineCount() * lineHeight();
    const double widest = mLines.empty() ? 0 : std::ranges::max(mLines, {}, &Line::width).width;
    mBounds = {aligned(format.hAlign, format.boxWidth - widest), aligned(format.vAlign, format.boxHeight - height),
               widest, height};

    double top = mBounds.y;
    for (const Line& line : mLines) {
        // Each line is aligned to the box on its own, not to the widest line.
        const double left = aligned(format.hAlign, format.boxWidth - line.width);
        BitmapFont::Pen pen(*mFont, format.kerning);
        for (std::string_view rest = line.text; !rest.empty();) {
            const BitmapFont::Glyph* glyph = pen.write(Utf8::takeFirst(rest));
            // A glyph without a picture, such as a blank may be, has already moved the pen, so
            // skipping it keeps its space.
            if (!glyph || !glyph->texture)
                continue;
            // The pen stands behind the glyph by now, so the advance is taken back. In a font
            // baked at 24 and drawn at 12, a pen at 30, an advance of 10 and an offset of 2 give
            // 22, which is 11 from the left of the line.
            const double x = pen.position() - glyph->advance + glyph->offset.x;
            mGlyphs.push_back({glyph->texture.get(),
                               {left + x * scale(), top + glyph->offset.y * scale(), glyph->texture->width() * scale(),
                                glyph->texture->height() * scale()}});
        }
        top += lineHeight();
    }
}

} // namespace vespry
