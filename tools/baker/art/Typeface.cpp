/*
 * Reads a font with FreeType and HarfBuzz and keeps outlines, advances, kerning and the height of
 * capitals, all in ems with y pointing down. The constructor does all the reading: first the
 * glyphs, then the kerning of every pair of them. The font is closed when it ends, so everything
 * is copied out, and lookups touch only the maps.
 */
#include "baker/art/Typeface.h"

#include "baker/common/BakeError.h"
#include "baker/common/Words.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr char32_t NO_BREAK_SPACE = 0xA0;

// Collects the segments while FreeType walks an outline; the `self` pointer leads each callback
// back to it.
struct OutlineReader {
    double unitsPerEm;
    std::vector<Typeface::Segment> outline;

    // One template serves all four callbacks, with as many points as the command has. Font units
    // point up and SVG points down, hence the minus. A result other than 0 would stop the walk.
    template <char Command, typename... Vectors>
    static int add(const Vectors*... points, void* self) {
        auto& reader = *static_cast<OutlineReader*>(self);
        const auto inEms = [&](const FT_Vector* point) {
            return Typeface::Point{static_cast<double>(point->x) / reader.unitsPerEm,
                                   static_cast<double>(-point->y) / reader.unitsPerEm};
        };
        reader.outline.push_back({Command, {inEms(points)...}});
        return 0;
    }
};

Typeface::Glyph readGlyph(FT_Face face, char32_t letter) {
    static constexpr FT_Outline_Funcs CALLBACKS{OutlineReader::add<'M', FT_Vector>, OutlineReader::add<'L', FT_Vector>,
                                                OutlineReader::add<'Q', FT_Vector, FT_Vector>,
                                                OutlineReader::add<'C', FT_Vector, FT_Vector, FT_Vector>};
    // Unscaled loading gives font units, so no size has to be set and dividing by the units per em
    // gives ems.
    FT_Load_Char(face, letter, FT_LOAD_NO_SCALE);
    OutlineReader reader{static_cast<double>(face->units_per_EM)};
    FT_Outline_Decompose(&face->glyph->outline, &CALLBACKS, &reader);
    return {static_cast<double>(face->glyph->advance.x) / reader.unitsPerEm, std::move(reader.outline)};
}

/// Kerning lies in tables that only a shaper reads, so every pair is shaped and measured.
Typeface::Kernings readKernings(FT_Face face, const std::map<char32_t, Typeface::Glyph>& glyphs) {
    hb_face_t* shaperFace = hb_ft_face_create_referenced(face);
    hb_font_t* font = hb_font_create(shaperFace);
    hb_buffer_t* buffer = hb_buffer_create();
    Typeface::Kernings kernings;
    for (const auto& first : glyphs) {
        for (const auto& second : glyphs) {
            const std::array<uint32_t, 2> pair{first.first, second.first};
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font, buffer, nullptr, 0);
            // A pair that merges into a ligature has no gap to measure.
            if (hb_buffer_get_length(buffer) != pair.size())
                continue;
            // Kerning shows as a change in the first glyph's advance: 480 instead of 500, at 1000
            // units to the em, is stored as -0.02. Pairs without a change are left out, and
            // kerning() answers 0 for them.
            const int plain = hb_font_get_glyph_h_advance(font, hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
            if (const int shift = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance - plain)
                kernings[{first.first, second.first}] = static_cast<double>(shift) / face->units_per_EM;
        }
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(shaperFace);
    return kernings;
}

} // namespace

Typeface::Typeface(const Path& file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also closes its faces, so the face needs no release of its own, even
    // when the constructor throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw BakeError(file, "cannot be read as a font; run \"npm ci\" in the assets folder");

    FT_UInt index = 0;
    // The search gives the next character after the one passed in, so starting just before the
    // space includes it and skips the control characters. Index 0 marks the end.
    for (FT_ULong letter = FT_Get_Next_Char(face, ' ' - 1, &index); index != 0;
         letter = FT_Get_Next_Char(face, letter, &index)) {
        // Characters without an advance are left out, so asking for one throws as for a missing
        // letter.
        if (Glyph glyph = readGlyph(face, letter); glyph.advance > 0)
            mGlyphs[letter] = std::move(glyph);
    }
    mKernings = readKernings(face, mGlyphs);
    // Drawn as a plain space, whatever the font has for it. Inserting into a map leaves the
    // reference from glyph() intact.
    mGlyphs[NO_BREAK_SPACE] = glyph(' ');

    // The top of the H above the baseline stands for all capitals.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    mCapitalHeight = static_cast<double>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

const Typeface::Glyph& Typeface::glyph(char32_t letter) const {
    const auto found = mGlyphs.find(letter);
    if (found == mGlyphs.end())
        throw std::invalid_argument("the typeface has no \"" + encodeUtf8(letter) + "\"");
    return found->second;
}

// The order of the letters counts: "AV" and "VA" are separate entries.
double Typeface::kerning(char32_t first, char32_t second) const {
    const auto found = mKernings.find({first, second});
    return found == mKernings.end() ? 0 : found->second;
}

} // namespace vespry::baker
