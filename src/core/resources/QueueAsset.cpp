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

int QueueAsset::heldCount() const {
    // A string keeps what it has allocated whatever its length, beyond the few characters that it holds in place.
    const bool holdsBytes = mData.bytes.capacity() > std::string().capacity();
    return holdsBytes || mData.xml || mData.bitmap || mData.sound ? 1 : 0;
}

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
    // Taken out and destroyed: a record assigned over it would keep the file's buffer, since a string emptied by
    // assignment keeps its capacity, and each page of a screen left would stay with the process until it came again.
    [[maybe_unused]] const AssetData released = std::exchange(mData, {});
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
