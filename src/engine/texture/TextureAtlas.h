#pragma once

#include "engine/texture/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

struct XmlNode;

/// The named pictures packed on one texture. The description is in pixels:
/// `<atlas><frame name x y width height [trimX trimY fullWidth fullHeight]/></atlas>`.
class TextureAtlas {
public:
    /// Throws an XmlError that names `fileName` when the description is damaged or does not fit the texture.
    TextureAtlas(TexturePtr page, const XmlNode& description, std::string_view fileName);

    /// Null when there is no frame of that name.
    TexturePtr texture(std::string_view name) const;
    /// The frames whose names begin with `prefix`, sorted by name.
    std::vector<TexturePtr> textures(std::string_view prefix = "") const;
    std::vector<std::string> names(std::string_view prefix = "") const;

    const TexturePtr& page() const { return mPage; }
    /// Frees the page: every frame then draws nothing.
    void dispose() { mPage->dispose(); }

private:
    TexturePtr mPage;
    std::map<std::string, TexturePtr, std::less<>> mFrames;
};

} // namespace vespry
