#pragma once

#include "base/Singleton.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <utility>
#include <vector>

namespace vespry {

class Image;
class Tween;

/// Makes the spinners that stand over a picture while it is fetched. Whoever sets their texture also decides which
/// clock turns them.
class CLoadingAssetFactory : public Singleton<CLoadingAssetFactory> {
public:
    void setLoadingTexture(TexturePtr texture) { mTexture = std::move(texture); }
    /// An endless rotation whose target is a pooled image; null while no texture is set.
    std::shared_ptr<Tween> getTweenWithImage();

private:
    friend class Singleton<CLoadingAssetFactory>;
    CLoadingAssetFactory() = default;

    struct Spinner {
        std::shared_ptr<Image> image;
        std::shared_ptr<Tween> tween;
    };

    Spinner& idleSpinner();

    TexturePtr mTexture;
    std::vector<Spinner> mPool;
};

} // namespace vespry
