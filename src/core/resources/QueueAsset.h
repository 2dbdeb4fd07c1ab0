#pragma once

#include "base/Lifetime.h"
#include "core/resources/AssetRequest.h"
#include "core/resources/QueueEntry.h"

#include <string>

namespace vespry {

/// A file of the loading queue. When its attempts are used up it stays incomplete, and so do the groups around it.
class QueueAsset : public QueueEntry {
public:
    QueueAsset(std::string id, AssetRequest request);

    const std::string& address() const { return mRequest.address; }
    const AssetData& data() const { return mData; }
    int leafCount() const override { return 1; }
    int heldCount() const override;

    /// Gives a file that has failed a fresh set of attempts.
    void retry();

private:
    void onStart() override;
    void onUnload() override;
    void onAnswer(Loaded<AssetData> result);

    AssetRequest mRequest;
    AssetData mData;
    bool mFailed = false;
    Lifetime mLoad;
};

} // namespace vespry
