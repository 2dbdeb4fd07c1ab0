/*
 * Loads a font description into two tables, glyphs by character and kernings by pair, and answers
 * layout questions from them. Only the constructor fills the tables. Text is laid out by a Pen,
 * which asks glyph for a picture or substitute and adds up advances and kerning; measure runs a
 * Pen over the whole text and scales the result.
 */
#include "engine/text/BitmapFont.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "base/Xml.h"
#include "engine/texture/SheetReader.h"

#include <cmath>

namespace vespry {

namespace {

constexpr char32_t FIRST_ACCENTED = U'\u00C0';
/// For each Latin character from FIRST_ACCENTED on, the plain one that is most like it.
constexpr std::string_view WITHOUT_ACCENTS = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy"
                                             "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
                                             "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

/// Typographic blanks, dashes and quotes, and below each its plain form.
constexpr std::u32string_view TYPOGRAPHIC =
    U"\t\u00A0\u2009\u202F\u2010\u2011\u2013\u2014\u2212\u2018\u2019\u201C\u201D\u2026";
constexpr std::u32string_view PLAIN = U"    -----\'\'\"\".";
// plainForm uses an index found in one string to read the other, so the lengths must agree.
static_assert(TYPOGRAPHIC.size() == PLAIN.size());

// The lower bound is tested first, since the unsigned subtraction would wrap for smaller
// characters. U+00C9 lies 9 past U+00C0, and entry 9 of the table is E. Characters in neither
// table come back unchanged.
char32_t plainForm(char32_t character) {
    if (character >= FIRST_ACCENTED && character - FIRST_ACCENTED < WITHOUT_ACCENTS.size())
        return static_cast<char32_t>(WITHOUT_ACCENTS[character - FIRST_ACCENTED]);
    const std::size_t index = TYPOGRAPHIC.find(character);
    return index == std::u32string_view::npos ? character : PLAIN[index];
}

char32_t capitalForm(char32_t character) {
    return character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
}

/// Control characters, combining accents, joiners, variation selectors and the byte order mark.
bool takesNoRoom(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character < U' ' || within(U'\u0300', U'\u036F') || within(U'\u200B', U'\u200F') ||
           within(U'\uFE00', U'\uFE0F') || character == U'\uFEFF';
}

// The first character fills the upper 32 bits and the second the lower, so A before V and V before
// A have different keys.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

} // namespace

BitmapFont::BitmapFont(TexturePtr page, const XmlNode& description, std::string_view fileName)
    : mPage(std::move(page)) {
    // Reads the member, because the parameter has been moved from.
    const SheetReader reader(mPage.get(), fileName);
    const auto character = [&](const XmlNode& node, std::string_view key) {
        return static_cast<char32_t>(toInt(reader.number(node, key)));
    };

    const XmlNode& info = reader.child(description, "info");
    const XmlNode& common = reader.child(description, "common");
    mFace = info.attribute("face");
    // A negative size counts by its magnitude. Zero is refused below, as measure divides by the
    // size.
    mSize = std::abs(reader.length(info, "size"));
    mLineHeight = reader.length(common, "lineHeight");
    mBaseline = reader.length(common, "base", mLineHeight);
    if (mSize == 0 || mLineHeight <= 0)
        reader.fail("the font has no size");

    for (const XmlNode* node : reader.child(description, "chars").childrenNamed("char")) {
        const char32_t id = character(*node, "id");
        const Rect region = reader.region(*node);
        // An empty region gives a glyph that has no texture yet still advances the pen. If an id
        // occurs twice, the later entry wins.
        mGlyphs[id] = {id,
                       region.empty() ? nullptr : Texture::fromRegion(*mPage, region),
                       {reader.length(*node, "xoffset", 0), reader.length(*node, "yoffset", 0)},
                       reader.length(*node, "xadvance")};
    }
    constexpr double BLANK_SHARE_OF_SIZE = 0.25;
    // Leaves a blank that the file describes alone; otherwise adds one a quarter of the size wide,
    // 6 for size 24. With it, the last resort in glyph cannot be null.
    mGlyphs.try_emplace(U' ', Glyph{U' ', nullptr, {}, mSize * BLANK_SHARE_OF_SIZE});

    if (const XmlNode* kernings = description.child("kernings")) {
        for (const XmlNode* node : kernings->childrenNamed("kerning"))
            mKernings[pairKey(character(*node, "first"), character(*node, "second"))] = reader.length(*node, "amount");
    }
}

// The exact glyph comes first, even for characters that otherwise take no room. The plain form is
// worked out before the test for those, so a tab becomes a blank instead of vanishing with the
// control characters. A missing U+00E9 is tried as e, then E, then a question mark.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (const Glyph* exact = findGlyph(character))
        return exact;
    const char32_t plain = plainForm(character);
    if (takesNoRoom(plain))
        return nullptr;
    for (const char32_t substitute : {plain, capitalForm(plain), U'?'}) {
        if (const Glyph* found = findGlyph(substitute))
            return found;
    }
    return findGlyph(U' ');
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = mKernings.find(pairKey(first, second));
    return found == mKernings.end() ? 0 : found->second;
}

// The pen works at the font's own size, and the sum is scaled once at the end: 120 at size 24 is
// 60 at size 12. A negative font size returns the sum unscaled.
double BitmapFont::measure(std::string_view text, double fontSize, bool useKerning) const {
    Pen pen(*this, useKerning);
    while (!text.empty())
        pen.write(Utf8::takeFirst(text));
    return fontSize < 0 ? pen.position() : pen.position() * fontSize / mSize;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = mGlyphs.find(character);
    return found == mGlyphs.end() ? nullptr : &found->second;
}

// Kerning goes by the id of the glyph found, so a substitute is kerned as the letter drawn. A
// character without a glyph leaves the previous one in place, and the pair around it still kerns.
// Afterwards the position is past the glyph, whose own start is the position less its advance.
const BitmapFont::Glyph* BitmapFont::Pen::write(char32_t character) {
    const Glyph* glyph = mFont.glyph(character);
    if (glyph) {
        mPosition += glyph->advance + (mUseKerning ? mFont.kerning(mPrevious, glyph->id) : 0);
        mPrevious = glyph->id;
    }
    return glyph;
}

} // namespace vespry
