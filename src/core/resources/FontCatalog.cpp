#include "core/resources/FontCatalog.h"

#include "base/Numbers.h"
#include "core/resources/CLoaderMng.h"
#include "core/resources/GroupCatalog.h"
#include "engine/Engine.h"
#include "engine/text/FontRegistry.h"

#include <fmt/core.h>

namespace vespry {
namespace {

constexpr char FONTS_GROUP[] = "fonts";

std::string fontName(const std::string& face, int size) {
    return fmt::format("{} {}", face, size);
}

} // namespace

std::optional<std::string> FontCatalog::find(const std::string& face, int size, const CLoaderMng& loader) {
    const std::set<int>& sizes = mFontNativeSizes[face];
    if (const QueueGroup* files = sizes.empty() ? loader.getGroup(face, FONTS_GROUP) : nullptr)
        registerFace(*files);

    std::string name = face;
    if (!sizes.empty()) {
        const auto fitting = sizes.lower_bound(size);
        name = fontName(face, fitting == sizes.end() ? *sizes.rbegin() : *fitting);
    }
    return Engine::current().fonts().has(name) ? std::optional(name) : std::nullopt;
}

// All sizes at once: on a sharp screen the engine draws a text with a larger one than its size in points asks for.
void FontCatalog::registerFace(const QueueGroup& face) {
    const QueueGroup* pages = face.loadedGroup(GroupCatalog::TEXTURE);
    const QueueGroup* descriptions = face.loadedGroup(GroupCatalog::ATLAS);
    if (!pages || !descriptions)
        return;

    FontRegistry& fonts = Engine::current().fonts();
    for (const auto& page : pages->children()) {
        const int size = toInt(parseNumber(page->id()));
        const std::string name = fontName(face.id(), size);
        mFontNativeSizes[face.id()].insert(size);

        const AssetData* description = descriptions->loadedAsset(page->id());
        if (fonts.has(name) || !description || !description->xml)
            continue;
        if (TexturePtr texture = GroupCatalog::makeTexture(pages->loadedAsset(page->id()), nullptr, 1))
            fonts.add(std::make_shared<BitmapFont>(texture, *description->xml, "font " + name), name);
    }
}

} // namespace vespry
