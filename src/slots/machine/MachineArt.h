#pragma once

#include "engine/texture/Texture.h"

#include <string>

/// A machine stays playable when its art lacks a picture: the gap is logged and left transparent.
namespace vespry::MachineArt {

/// A transparent square.
TexturePtr blank(int size = 1);
TexturePtr picture(const std::string& id, const std::string& group);

} // namespace vespry::MachineArt
