#include "core/resources/FontCatalog.h"

#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/resources/AssetData.h"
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

/// A page that comes as a file, with its size in its description, is decoded and uploaded only when a text first draws
/// with it: a face brings sizes for every screen, and most of them never show on this one.
TexturePtr pageOf(const AssetData* page, const XmlNode& description, const std::string& fileName) {
    if (!page || page->type != AssetType::Bytes)
        return GroupCatalog::makeTexture(page, nullptr, 1);
    const XmlNode* common = description.child("common");
    const int width = common ? toInt(common->number("scaleW")) : 0;
    const int height = common ? toInt(common->number("scaleH")) : 0;
    return GroupCatalog::filePage(*page, width, height, 1, fileName);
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
// Their pages still wait until they are drawn from.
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
        const std::string fileName = "font " + name;
        if (TexturePtr texture = pageOf(pages->loadedAsset(page->id()), *description->xml, fileName))
            fonts.add(std::make_shared<BitmapFont>(texture, *description->xml, fileName), name);
    }
}

} // namespace vespry
