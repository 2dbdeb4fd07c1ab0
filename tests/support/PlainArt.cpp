/*
 * Builds solid textures and a block font in memory. The font's description is written as XML and
 * parsed, so it goes through the same form that a font description has in XML.
 */
#include "support/PlainArt.h"

#include "base/Xml.h"
#include "platform/gpu/Bitmap.h"

#include <fmt/format.h>

namespace vespry::PlainArt {

TexturePtr texture(int width, int height, Color color) {
    return Texture::fromBitmap(Bitmap(width, height, Rgba::fromRgb(color)));
}

std::shared_ptr<BitmapFont> blockFont(std::string_view face, int size, Color color) {
    std::string characters;
    for (int id = ' '; id <= '~'; ++id) {
        // All characters share the same corner of one solid texture. At size 20 a block is 8 wide
        // and advances by 10; the space has no width and only advances.
        characters += fmt::format(R"(<char id="{}" x="0" y="0" width="{}" height="{}" xadvance="{}"/>)", id,
                                  id == ' ' ? 0 : size * 0.4, size, size * 0.5);
    }
    // The face goes into an attribute unescaped, so it must hold no quotes, ampersands or angle
    // brackets.
    const std::string description =
        fmt::format(R"(<font><info face="{0}" size="{1}"/><common lineHeight="{1}" base="{1}"/><chars>{2}</chars>)"
                    R"(<kernings><kerning first="65" second="86" amount="{3}"/></kernings></font>)",
                    face, size, characters, size * -0.2);
    return std::make_shared<BitmapFont>(texture(size, size, color), Xml::parse(description, face), face);
}

} // namespace vespry::PlainArt
