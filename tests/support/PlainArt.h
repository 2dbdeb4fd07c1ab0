#pragma once

#include "engine/render/Color.h"
#include "engine/text/BitmapFont.h"

/// Textures and fonts made on the spot, for tests that need no baked data. They need an engine.
namespace vespry::PlainArt {

TexturePtr texture(int width, int height, Color color = WHITE);

/// A font whose every printable ASCII character is a solid block: `size` high, advancing by half of that, with a gap
/// of a tenth on its right. Only "AV" is kerned, by a fifth of the size.
std::shared_ptr<BitmapFont> blockFont(std::string_view face, int size, Color color = WHITE);

} // namespace vespry::PlainArt
