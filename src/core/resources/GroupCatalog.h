#pragma once

#include "base/OrderedMap.h"
#include "engine/texture/TextureAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Image;
class QueueGroup;
struct AssetData;

/// The textures, atlases and pooled images made so far from one resource group. Pictures go to the GPU on first use,
/// and their pixels in main memory are given up at that moment.
class GroupCatalog {
public:
    /// Ids in the queue file: a group's "atlas" holds the sub-groups "texture", "atlas" and maybe "texture_mask".
    static constexpr char ATLAS[] = "atlas";
    static constexpr char TEXTURE[] = "texture";
    static constexpr char ALPHA_MASK_EXT[] = "_mask";

    /// The loaded "atlas" sub-group (null when there is none) and the scale of its art.
    struct AtlasSource {
        const QueueGroup* files;
        double scale;
    };

    /// Uploads an image asset, taking its alpha from the red of `mask` when there is one. Null for other assets.
    static TexturePtr makeTexture(const AssetData* image, const AssetData* mask, double scale);
    /// A page that came as a file's bytes. Given its size in pixels, it is decoded and uploaded only when something
    /// first draws from it; a file that cannot be decoded then draws nothing. Null when it cannot be decoded at once.
    static TexturePtr filePage(const AssetData& file, int width, int height, double scale, const std::string& fileName);

    explicit GroupCatalog(std::string group);

    /// What has been asked for before under that id; else null.
    TexturePtr cachedTexture(const std::string& id) const;
    void addTexture(const std::string& id, TexturePtr texture);

    /// These two build the group's atlases one by one until one has the answer.
    TexturePtr findFrame(const std::string& id, const AtlasSource& source);
    std::vector<TexturePtr> findFrames(const std::string& prefix, const AtlasSource& source);

    /// A pooled image that is off the display, made as new; else null.
    std::shared_ptr<Image> recycleImage(const std::string& id, const TexturePtr& texture);
    std::shared_ptr<Image> addImage(const std::string& id, TexturePtr texture);

    /// Frees the textures, also those still shown, and disposes the pooled images.
    void dispose();

private:
    /// The atlas at `index` in the order of building, built now if it is the next; null when there are no more.
    const TextureAtlas* atlasAt(std::size_t index, const AtlasSource& source);
    bool buildNextTextureAtlas(const AtlasSource& source);

    std::string mGroup;
    std::map<std::string, TexturePtr> mTextures;
    OrderedMap<std::unique_ptr<TextureAtlas>> mAtlases;
    std::map<std::string, std::vector<std::shared_ptr<Image>>> mImagesPool;
};

} // namespace vespry
