#include "core/resources/QueueAsset.h"

#include "core/resources/QueueGroup.h"
#include "core/utils/PKDebug.h"
#include "platform/audio/Sound.h"
#include "platform/gpu/Bitmap.h"

#include <fmt/core.h>
#include <utility>

namespace vespry {
namespace {

std::size_t sizeInMemory(const AssetData& data) {
    if (data.bitmap)
        return data.bitmap->pixels().size_bytes();
    return data.sound ? data.sound->ogg().size() : data.bytes.size();
}

} // namespace

QueueAsset::QueueAsset(std::string id, AssetRequest request)
    : QueueEntry(std::move(id)), mRequest(std::move(request)) {}

void QueueAsset::retry() {
    if (mFailed)
        onStart();
}

void QueueAsset::onStart() {
    mFailed = false;
    mRequest.send(mLoad, [this](Loaded<AssetData> result) { onAnswer(std::move(result)); });
    noteOpened();
    parent()->onFileOpened(*this);
}

void QueueAsset::onUnload() {
    mLoad.renew();
    mData = {};
    mFailed = false;
    PKDebug::traceCh(PKDebug::CHANNEL_LOADING, fmt::format("Unload Single \t [{}]\t\t\t -> {}", parent()->id(), id()));
}

void QueueAsset::onAnswer(Loaded<AssetData> result) {
    if (!result.ok()) {
        mFailed = true;
        parent()->onFileFailed(*this, *this, result.error);
        return;
    }
    mData = std::move(result.content);
    noteBytes(sizeInMemory(mData));
    complete();
}

} // namespace vespry
