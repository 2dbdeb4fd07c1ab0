#pragma once

#include "base/Xml.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <string_view>

namespace vespry {
class Bitmap;
class LayoutMovie;
} // namespace vespry

/// What ships inside the application and needs no loading: layouts, the pictures of start-up and loading, the loading
/// texts and the default font. An item's name is its file's name; asking for a missing one throws.
namespace vespry::EmbeddedAssets {

inline constexpr char Startup[] = "Startup";
inline constexpr char DefaultPicture[] = "DefaultPicture";
inline constexpr char LoadingTexts[] = "LoadingTexts";

bool hasLayout(std::string_view name);
/// Read once and shared.
std::shared_ptr<const LayoutMovie> layout(std::string_view name);

/// Exactly that picture: "Startup" and "Startup_HD" are two.
Bitmap bitmap(std::string_view name);
/// The picture at its size in points, from its "_HD" variant where the screen is sharp enough and there is one.
TexturePtr texture(std::string_view name);

XmlNode xml(std::string_view name);

/// Registers the default font with the engine, under the face name of its description.
void buildDefaultfont();

} // namespace vespry::EmbeddedAssets
