#pragma once

#include "engine/render/Color.h"

#include <memory>

namespace vespry {
class Image;
}

/// What lies behind the entry screens and the lobby.
namespace vespry::Backdrop {

inline constexpr Color STAGE_COLOR = 0x083054;

/// The town at dusk, centred on the master area. It is built in, so it needs no loading.
std::shared_ptr<Image> createImage();
/// An untouchable image of any built-in picture, named after it.
std::shared_ptr<Image> createEmbeddedImage(const char* name);

} // namespace vespry::Backdrop
