/*
 * Serves one resource group from three stores: textures kept by id, atlases built page by page,
 * and pools of display images. A frame search walks the atlases that are already built and builds
 * another page only when none of them has the answer, so the order of building follows the order
 * of the pages in the queue. Making a texture from a loaded bitmap uses that bitmap up, so the
 * result has to be kept if it is wanted again. Disposing empties all three stores.
 */
#include "core/resources/GroupCatalog.h"

#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/resources/AssetData.h"
#include "core/resources/QueueGroup.h"
#include "core/utils/PKDebug.h"
#include "engine/display/Image.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace vespry {
namespace {

const AssetData* assetIn(const QueueGroup& group, const std::string& subGroup, const std::string& id) {
    const QueueGroup* files = group.loadedGroup(subGroup);
    return files ? files->loadedAsset(id) : nullptr;
}

// The texture goes in before the size is readjusted, so that the size follows the new picture and
// not the one shown before. A further property that a user of pooled images may change needs its
// own line here.
void resetImage(Image& image, const TexturePtr& texture) {
    image.setTexture(texture);
    image.readjustSize();
    image.setPosition(0, 0);
    image.setPivot(0, 0);
    image.setScale(1);
    image.setAlpha(1);
    image.setRotation(0);
    image.setVisible(true);
    image.setColor(WHITE);
}

} // namespace

TexturePtr GroupCatalog::makeTexture(const AssetData* image, const AssetData* mask, double scale) {
    if (!image || !image->bitmap || image->bitmap->empty())
        return nullptr;
    // Moves the pixels out and leaves an empty bitmap in the asset, so a second call for the same
    // asset stops at the check above and returns null.
    Bitmap pixels = std::exchange(*image->bitmap, {});
    if (mask && mask->bitmap)
        pixels.copyChannel(std::exchange(*mask->bitmap, {}), Channel::Red, Channel::Alpha);
    return Texture::fromBitmap(pixels, scale);
}

TexturePtr GroupCatalog::filePage(const AssetData& file, int width, int height, double scale,
                                  const std::string& fileName) {
    // The bytes are captured by copy, since a deferred texture may call this long after the asset
    // has been unloaded. A failure is logged and becomes an empty bitmap, so no exception reaches
    // whoever is drawing.
    const auto decode = [fileName, bytes = file.bytes] {
        try {
            return Bitmap::decode(bytes, fileName);
        } catch (const std::exception& error) {
            PKDebug::log(PKDebug::CHANNEL_ERROR, "{}", error.what());
            return Bitmap();
        }
    };
    // Deferring needs the size up front, because the frames are laid out before any pixel is
    // known. Without both numbers the file is decoded at once.
    if (width > 0 && height > 0)
        return Texture::deferred(width, height, decode, scale);
    const Bitmap pixels = decode();
    return pixels.empty() ? nullptr : Texture::fromBitmap(pixels, scale);
}

GroupCatalog::GroupCatalog(std::string group) : mGroup(std::move(group)) {}

TexturePtr GroupCatalog::cachedTexture(const std::string& id) const {
    const auto texture = mTextures.find(id);
    return texture == mTextures.end() ? nullptr : texture->second;
}

void GroupCatalog::addTexture(const std::string& id, TexturePtr texture) {
    mTextures[id] = std::move(texture);
}

TexturePtr GroupCatalog::findFrame(const std::string& id, const AtlasSource& source) {
    // With three pages and the frame on the second, this builds indexes 0 and 1 and leaves the
    // third page alone. A later search starts again at 0, where the built atlases cost only a
    // lookup.
    for (std::size_t index = 0; const TextureAtlas* atlas = atlasAt(index, source); ++index) {
        if (TexturePtr frame = atlas->texture(id))
            return frame;
    }
    return nullptr;
}

std::vector<TexturePtr> GroupCatalog::findFrames(const std::string& prefix, const AtlasSource& source) {
    for (std::size_t index = 0; const TextureAtlas* atlas = atlasAt(index, source); ++index) {
        // The first atlas with any match gives the whole answer; frames with the same prefix on
        // later pages are not added to it.
        if (auto frames = atlas->textures(prefix); !frames.empty())
            return frames;
    }
    return {};
}

const TextureAtlas* GroupCatalog::atlasAt(std::size_t index, const AtlasSource& source) {
    // An index is at most the number of built atlases, as callers count up from 0 and stop at
    // null. Equality thus means that the next one has to be built.
    if (index == mAtlases.size() && !buildNextTextureAtlas(source))
        return nullptr;
    return mAtlases.begin()[static_cast<std::ptrdiff_t>(index)].second.get();
}

bool GroupCatalog::buildNextTextureAtlas(const AtlasSource& source) {
    const QueueGroup* pages = source.files ? source.files->loadedGroup(TEXTURE) : nullptr;
    if (!pages) {
        PKDebug::log(PKDebug::CHANNEL_ERROR, "Error loading texture atlas with id \"{}\"", mGroup);
        return false;
    }
    // The first page without an atlas under its id is next, so no separate counter is kept.
    const auto next =
        std::ranges::find_if(pages->children(), [&](auto& page) { return !mAtlases.contains(page->id()); });
    if (next == pages->children().end())
        return false;

    const std::string& id = (*next)->id();
    const std::string fileName = "atlas " + id + " of " + mGroup;
    const AssetData* image = pages->loadedAsset(id);
    const AssetData* mask = assetIn(*source.files, std::string(TEXTURE) + ALPHA_MASK_EXT, id);
    const AssetData* description = assetIn(*source.files, ATLAS, id);
    if (!image || !description || !description->xml)
        throw XmlError(fileName + " lacks its picture or its description");
    // A page of zoomed pictures has that many times the pixels a point of the group's; it comes as a file, to be
    // decoded when something first draws from it.
    const XmlNode& about = *description->xml;
    // The two factors multiply: art of scale 2 on a page with zoom 1.5 gives a texture scale of 3.
    const double scale = source.scale * about.number("zoom", 1);
    const TexturePtr page = image->type == AssetType::Bytes ? filePage(*image, toInt(about.number("width")),
                                                                       toInt(about.number("height")), scale, fileName)
                                                            : makeTexture(image, mask, scale);
    if (!page)
        throw XmlError(fileName + " lacks its picture");
    mAtlases.set(id, std::make_unique<TextureAtlas>(page, *description->xml, fileName));
    return true;
}

std::shared_ptr<Image> GroupCatalog::recycleImage(const std::string& id, const TexturePtr& texture) {
    auto& pool = mImagesPool[id];
    // An image that was disposed with its screen takes no tweens or listeners any more.
    std::erase_if(pool, [](const auto& image) { return image->isDisposed(); });
    // An image without a parent counts as idle even if someone still holds a pointer to it.
    const auto idle = std::ranges::find(pool, nullptr, &Image::parent);
    if (idle == pool.end())
        return nullptr;
    PKDebug::log(PKDebug::CHANNEL_RESOURCES, "Recycling image: group {} id {} | Pool: {}", mGroup, id, pool.size());
    resetImage(**idle, texture);
    return *idle;
}

std::shared_ptr<Image> GroupCatalog::addImage(const std::string& id, TexturePtr texture) {
    auto& pool = mImagesPool[id];
    // One that only the pool still holds is on no display and in no one's hands: it could only be handed out again,
    // and a pool whose images are asked for without recycling, in a group that stays loaded, would otherwise grow
    // with every screen that is built.
    std::erase_if(pool, [](const auto& image) { return image.use_count() == 1 || image->isDisposed(); });
    return pool.emplace_back(create<Image>(std::move(texture)));
}

// Each store is swapped for an empty one before its contents are disposed, so a call that comes
// back here meanwhile finds nothing stale, and a second dispose does nothing.
void GroupCatalog::dispose() {
    for (const auto& [id, texture] : std::exchange(mTextures, {}))
        texture->dispose();
    for (const auto& [id, atlas] : std::exchange(mAtlases, {}))
        atlas->dispose();
    for (const auto& [id, pool] : std::exchange(mImagesPool, {})) {
        for (const auto& image : pool)
            image->dispose();
    }
}

} // namespace vespry
