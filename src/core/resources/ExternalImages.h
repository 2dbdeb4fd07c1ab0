#pragma once

#include "engine/texture/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CLoaderMng;
class Image;
class Tween;

/// Pictures from outside the game, such as the players' portraits. Each address is fetched once, and its texture goes
/// to all the images that wait for it.
class ExternalImages {
public:
    /// An image waits only for the address it asked for last. Without an image the picture is merely fetched.
    void request(const std::string& address, const std::shared_ptr<Image>& requester, CLoaderMng& loader);

private:
    struct Record {
        /// Null until it has arrived, and for good when it has failed.
        TexturePtr texture;
        std::vector<std::weak_ptr<Image>> requesters;
        std::vector<std::shared_ptr<Tween>> dummies;
    };

    static void showPlaceholder(const Image& requester, Record& record);
    void onCompleteTextureExternal(const std::string& address, const Bitmap& bitmap);

    std::map<std::string, Record> mRecords;
};

} // namespace vespry
