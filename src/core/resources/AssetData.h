#pragma once

#include "base/Value.h"
#include "base/Xml.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

class Bitmap;
class Sound;

enum class AssetType { Text, Xml, Json, Image, Sound, Bytes };

/// What a loaded file yields. Only the members of its type are filled.
struct AssetData {
    AssetType type = AssetType::Bytes;
    /// The file as it came, unless it is an image or a sound.
    std::string bytes = {};
    std::optional<XmlNode> xml = {};
    Value json = {};
    std::shared_ptr<Bitmap> bitmap = {};
    std::shared_ptr<Sound> sound = {};
};

} // namespace vespry
