/*
 * Fetches pictures by address and hands each texture to the images waiting for it, with a spinner
 * over those on the display meanwhile. A record per address carries the state from request to
 * arrival.
 */
#include "core/resources/ExternalImages.h"

#include "core/resources/CLoaderMng.h"
#include "core/resources/CLoadingAssetFactory.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <utility>

namespace vespry {

void ExternalImages::request(const std::string& address, const std::shared_ptr<Image>& requester, CLoaderMng& loader) {
    // The record stays after a failure, so that address is not fetched again.
    if (mRecords.try_emplace(address).second) {
        loader.getImageExternal(address, [this](const std::string& from, const std::shared_ptr<Bitmap>& bitmap) {
            if (bitmap)
                onCompleteTextureExternal(from, *bitmap);
        });
    }
    if (!requester)
        return;

    // Withdraws the image from every address, this one included, so that a late picture cannot
    // replace a newer choice and no image waits twice.
    for (auto& [other, record] : mRecords)
        std::erase_if(record.requesters,
                      [&](const auto& image) { return image.expired() || image.lock() == requester; });

    Record& record = mRecords[address];
    if (record.texture) {
        requester->setTexture(record.texture);
        return;
    }
    record.requesters.push_back(requester);
    if (requester->parent())
        showPlaceholder(*requester, record);
}

void ExternalImages::showPlaceholder(const Image& requester, Record& record) {
    const std::shared_ptr<Tween> spin = CLoadingAssetFactory::getInstance().getTweenWithImage();
    if (!spin)
        return;
    const auto spinner = sharedFrom(static_cast<Image*>(spin->target()));
    // The spinner's pivot is its centre: x 100 and width 60 put it at 130.
    spinner->setPosition(requester.x() + requester.width() / 2, requester.y() + requester.height() / 2);
    requester.parent()->addChildAt(spinner, requester.parent()->childIndex(requester) + 1);
    record.dummies.push_back(spin);
}

void ExternalImages::onCompleteTextureExternal(const std::string& address, const Bitmap& bitmap) {
    const auto found = mRecords.find(address);
    // The records may have been emptied by CResourceMng::destroy in the meantime.
    if (found == mRecords.end())
        return;
    Record& record = found->second;
    record.texture = Texture::fromBitmap(bitmap);
    for (const auto& requester : std::exchange(record.requesters, {})) {
        if (const auto image = requester.lock())
            image->setTexture(record.texture);
    }
    for (const auto& spin : std::exchange(record.dummies, {})) {
        Engine::current().clock().remove(spin);
        // Detaching the image also makes it free again for CLoadingAssetFactory's pool.
        if (auto* spinner = static_cast<Image*>(spin->target()))
            spinner->removeFromParent();
    }
}

} // namespace vespry
