/*
 * Builds a map from frame names to textures cut from one shared page. The constructor does the
 * parsing and checking and reports damage through SheetReader; the lookups afterwards just read
 * the map and rely on its sorted order.
 */
#include "engine/texture/TextureAtlas.h"

#include "base/Xml.h"
#include "engine/texture/SheetReader.h"

namespace vespry {

TextureAtlas::TextureAtlas(TexturePtr page, const XmlNode& description, std::string_view fileName)
    : mPage(std::move(page)) {
    const SheetReader reader(mPage.get(), fileName);
    if (description.name != "atlas")
        reader.fail("it is not an <atlas>");

    for (const XmlNode* frame : description.childrenNamed("frame")) {
        const std::string name = frame->attribute("name");
        const Rect region = reader.region(*frame);
        const Point offset{reader.length(*frame, "trimX", 0), reader.length(*frame, "trimY", 0)};
        // Without trim attributes a frame is its own full picture: a region of 40 by 30 gets
        // offset 0,0 and full size 40 by 30.
        const double fullWidth = reader.length(*frame, "fullWidth", region.width);
        const double fullHeight = reader.length(*frame, "fullHeight", region.height);
        if (name.empty())
            reader.fail("a <frame> has no name");
        if (fullWidth <= 0 || fullHeight <= 0)
            reader.fail("the <frame> \"" + name + "\" has no size");
        // A repeated name replaces the earlier frame.
        mFrames[name] = Texture::fromRegion(*mPage, region, offset, fullWidth, fullHeight);
    }
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    const auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<TexturePtr> found;
    for (const std::string& name : names(prefix))
        found.push_back(texture(name));
    return found;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    // Names that share a prefix lie side by side in the sorted map, so the walk can stop at the
    // first mismatch. An empty prefix matches each name.
    for (auto frame = mFrames.lower_bound(prefix); frame != mFrames.end() && frame->first.starts_with(prefix); ++frame)
        found.push_back(frame->first);
    return found;
}

} // namespace vespry
