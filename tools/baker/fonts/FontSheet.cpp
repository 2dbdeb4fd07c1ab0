/*
 * Bakes a font drawing into bitmap sheets, one for each size. A bake paints the glyphs in their
 * own cells, trims them, packs them on one page and writes an XML description beside it. The glyph
 * map is shared by these steps: painting fills in images and offsets, arranging adds the places on
 * the page, and the description reads both, so the order is fixed. Letters and shapes are kept
 * apart, so that several letters can point at one painted shape.
 */
#include "baker/fonts/FontSheet.h"

#include "baker/art/Functions.h"
#include "baker/art/Renderer.h"
#include "baker/common/Cache.h"
#include "baker/common/Words.h"
#include "baker/common/XmlFile.h"
#include "baker/image/Packing.h"

#include <fmt/core.h>
#include <glib.h>

#include <cmath>

namespace vespry::baker {

namespace {

/// Seldom needed, so the large sheets save their room and leave a text that has one to a smaller sheet.
constexpr std::u32string_view RARE_SIGNS = U"\\^_`{|}~¢¤¦§¨©¬®¯°±²³´µ¶·¸¹¼½¾ÐÞðþ÷ØøÆæÅåÝýÿŸˆ˚˜‚‹›⁄™−ı";
constexpr int LARGEST_SIZE_WITH_RARE_SIGNS = 48;

constexpr int MAX_PAGE_SIDE = 4096;
/// A transparent rim keeps the edges of a scaled glyph smooth, and its neighbours out.
constexpr int RIM = 1;
/// Room around a glyph for its accents, outline and shadow.
constexpr double ROOM_BESIDE_EMS = 0.3;
constexpr double ROOM_ABOVE_AND_BELOW_EMS = 0.9;
/// The extrusion hangs below the letters; this lifts the whole back to the middle of the line.
constexpr double LIFT_EMS = 0.03;

void addNumbers(pugi::xml_node element, std::initializer_list<std::pair<const char*, long>> numbers) {
    for (const auto& [name, value] : numbers)
        element.append_attribute(name) = value;
}

} // namespace

std::vector<FontSheet> FontSheet::sheetsOf(const Drawing& font) {
    return blaming(font.source, [&] {
        if (font.kind != "font" || !font.attributes.contains("face") || !font.attributes.contains("sizes"))
            throw std::invalid_argument("expected a <font> with a face and sizes");
        std::vector<FontSheet> sheets;
        // A size loses its fraction: "24.5" gives a sheet of 24.
        for (const double size : toNumbers(font.attributes.at("sizes")))
            sheets.push_back(FontSheet(font, static_cast<int>(size)));
        return sheets;
    });
}

FontSheet::FontSheet(const Drawing& font, int size) : mSource(font.source), mMarkup(font.markup), mSize(size) {
    Attributes attributes = font.attributes;
    // The sizes were dealt with in sheetsOf. Whatever is left once the known attributes are taken
    // is reported as unknown, so a new attribute must be taken here before that check.
    attributes.erase("sizes");
    mFace = take(attributes, "face");
    mIsAllCapitals = isTrue(take(attributes, "capitals"));
    mOnlyLetters = take(attributes, "only");
    mEmbeddedName = take(attributes, "embed");
    mSpacing = toNumber(take(attributes, "spacing", "0"));
    mLineHeight = toNumber(take(attributes, "line", "1"));
    if (!attributes.empty())
        throw std::invalid_argument("a font has no attribute \"" + attributes.begin()->first + '"');
}

Path FontSheet::bake(Renderer& renderer, Cache& cache) const {
    // The entry is looked up by this text, so a setting that changes the page or its description
    // has to be part of it, or sheets that differ would share an entry.
    const std::string recipe = fmt::format("font with page size {} {} {} {} {} {} {}", mFace, mOnlyLetters,
                                           mIsAllCapitals, mSize, mSpacing, mLineHeight, mMarkup);
    return cache.fetch(recipe, [&](const Path& entry) {
        blaming(mSource, [&] {
            PaintedGlyphs glyphs = paintGlyphs(renderer);
            // Must come before describe, as it fills in the `place` of the glyphs.
            const Image page = arrange(glyphs);
            page.save(entry / PAGE_FILE);
            writeFile(entry / DESCRIPTION_FILE, describe(glyphs, renderer.typeface(), page));
        });
    });
}

char32_t FontSheet::shapeOf(char32_t letter) const {
    // Searching for the encoded bytes is enough, since in UTF-8 one letter's bytes cannot match
    // inside another's. The letter is tested before it is made a capital: with capitals on and "A"
    // alone in the list, "a" is left out.
    if (!mOnlyLetters.empty() && mOnlyLetters.find(encodeUtf8(letter)) == std::string::npos)
        return 0;
    if (mSize > LARGEST_SIZE_WITH_RARE_SIGNS && RARE_SIGNS.find(letter) != std::u32string_view::npos)
        return 0;
    return mIsAllCapitals ? g_unichar_toupper(letter) : letter;
}

int FontSheet::toPixels(double ems) const {
    return static_cast<int>(std::lround(ems * mSize));
}

FontSheet::PaintedGlyphs FontSheet::paintGlyphs(Renderer& renderer) const {
    PaintedGlyphs glyphs;
    for (const auto& [letter, glyph] : renderer.typeface().glyphs()) {
        // Paints a shape once, under its own letter. With capitals on, "a" has the shape "A" and
        // is skipped here; describe points it at the picture of "A".
        if (shapeOf(letter) != letter)
            continue;
        // The origin is the pen, at the height of the middle of the capitals. At size 40 a glyph
        // that advances 0.5 em gets x -12, y -36, width 44 and height 72: 12 pixels spare on
        // either side, and 36 above and below the middle.
        const Box cell{-toPixels(ROOM_BESIDE_EMS), -toPixels(ROOM_ABOVE_AND_BELOW_EMS),
                       toPixels(glyph.advance + 2 * ROOM_BESIDE_EMS), toPixels(2 * ROOM_ABOVE_AND_BELOW_EMS)};
        const Image image = renderer.render(mMarkup, cell, mSize / Renderer::GLYPH_EM, letter);
        Box box = image.visibleBox();
        // A blank glyph, such as a space, gets no rim. It stays in the map with an empty image, so
        // that its advance is still described.
        if (!box.isEmpty())
            box = {box.x - RIM, box.y - RIM, box.width + 2 * RIM, box.height + 2 * RIM};
        // The box counts from the corner of the cell; adding the cell's origin makes the offsets
        // count from the pen. A box at x 9 in a cell that starts at -12 gives a left of -3.
        glyphs[letter] = {image.cut(box), cell.x + box.x, cell.y + box.y};
    }
    return glyphs;
}

Image FontSheet::arrange(PaintedGlyphs& glyphs) {
    std::vector<Box> sizes;
    // The packed boxes are matched to glyphs by position alone, so this loop and the one that
    // pastes must walk the map in the same order.
    for (const auto& [letter, glyph] : glyphs)
        sizes.push_back(glyph.image.bounds());
    const std::optional<Packing> packing = packTightly(sizes, MAX_PAGE_SIDE);
    // A width of zero means that no glyph had a visible pixel, which would leave no page to save.
    if (!packing || packing->width == 0)
        throw std::invalid_argument("the glyphs are blank or do not fit on a page");

    Image page(packing->width, packing->height);
    auto place = packing->boxes.begin();
    for (auto& [letter, glyph] : glyphs) {
        glyph.place = *place++;
        page.paste(glyph.image, glyph.place.x, glyph.place.y);
    }
    return page;
}

std::string FontSheet::describe(const PaintedGlyphs& glyphs, const Typeface& typeface, const Image& page) const {
    // Distance from the top of the line to the middle of the capitals. At size 40 with a line
    // height of 1 it is 0.47 * 40 = 18.8, so 19; with capitals 0.7 em high the base then lies 14
    // lower, at 33.
    const int middle = toPixels(mLineHeight / 2 - LIFT_EMS);
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    setAttribute(font.append_child("info"), "face", mFace);
    addNumbers(font.child("info"), {{"size", mSize}});
    addNumbers(font.append_child("common"), {{"lineHeight", toPixels(mLineHeight)},
                                             {"base", middle + toPixels(typeface.capitalHeight() / 2)},
                                             {"scaleW", page.width()},
                                             {"scaleH", page.height()}});

    pugi::xml_node chars = font.append_child("chars");
    // Goes through the typeface's letters, not the painted shapes, so that each letter with a
    // painted shape gets its own id, even where two share a place on the page.
    for (const auto& [letter, unused] : typeface.glyphs()) {
        const auto painted = glyphs.find(shapeOf(letter));
        if (painted == glyphs.end())
            continue;
        const auto& [shape, glyph] = *painted;
        addNumbers(chars.append_child("char"), {{"id", letter},
                                                {"x", glyph.place.x},
                                                {"y", glyph.place.y},
                                                {"width", glyph.place.width},
                                                {"height", glyph.place.height},
                                                {"xoffset", glyph.left + toPixels(mSpacing / 2)},
                                                {"yoffset", glyph.top + middle},
                                                {"xadvance", toPixels(typeface.glyph(shape).advance + mSpacing)}});
    }

    pugi::xml_node kernings = font.append_child("kernings");
    for (const auto& [pair, ems] : typeface.kernings()) {
        const auto& [first, second] = pair;
        // Kerning that rounds to nothing is left out: at size 40, 0.01 em is 0.4 pixels, so 0.
        if (toPixels(ems) != 0 && glyphs.contains(first) && glyphs.contains(second))
            addNumbers(kernings.append_child("kerning"),
                       {{"first", first}, {"second", second}, {"amount", toPixels(ems)}});
    }
    return toText(document);
}

} // namespace vespry::baker
