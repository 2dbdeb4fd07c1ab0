#pragma once

#include "base/Lifetime.h"
#include "base/Xml.h"
#include "core/resources/AssetQueue.h"
#include "core/resources/AssetRequest.h"
#include "core/resources/AssetsTable.h"
#include "core/resources/LoadFailurePrompt.h"
#include "core/resources/LoaderSettings.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace vespry {

/// The loading half of the resource manager. It fetches the lookup table and the resources queue file, then loads and
/// unloads the queue's top-level entries in batches and counts their files for the progress bar.
class CLoaderMng {
public:
    /// The bitmap is null when the load has failed.
    using ImageCallback = std::function<void(const std::string& address, std::shared_ptr<Bitmap> bitmap)>;

    /// Starts fetching at once. `onReady` runs each time a queue file has been read.
    explicit CLoaderMng(LoaderSettings settings, std::function<void()> onReady = {});

    /// Drops everything and starts again, from the lookup table or straight from the queue file.
    void loadAssetsTable(bool requestTable);
    /// Stops every load and releases all data.
    void destroy();

    bool getIsResourcesQueueLoaded() const { return mReady; }
    /// With its paths turned into addresses.
    const XmlNode& getResourcesQueue() const { return mResourcesQueue; }

    /// Holds the top-level entry for the next batch.
    void load(const std::string& id);
    void unload(const std::string& id);
    /// Starts the next batch when the last one is done.
    void update();
    bool isLoading() const;
    /// The percentage of the batch's files in completed entries. Entries that join a running batch can take it past
    /// 100.
    double getProgress() const;

    bool isAvailable(const std::string& id) const;
    /// Whether some top-level id contains the text.
    bool isAvailablePrefix(const std::string& text) const;
    /// Whether the entry `id` of the top-level group, or without a group the top-level entry, has completed.
    bool isLoaded(const std::string& id, const std::string& group = {}) const;
    /// The data of a loaded asset, or null.
    const AssetData* get(const std::string& id, const std::string& group = {}) const;
    /// The number of files of the queue whose contents take memory.
    int heldFileCount() const;
    /// A completed group, or null.
    const QueueGroup* getGroup(const std::string& id, const std::string& group = {}) const;

    std::string getFileURL(const std::string& path, bool useTable) const;
    /// Empty when the queue has no such asset.
    std::string getAssetURL(const std::string& id, const std::string& group = {}) const;
    void getImageExternal(const std::string& address, ImageCallback callback);

private:
    void fetchTable();
    void fetchQueue(const std::string& address);
    void onQueueFetched(const std::string& address, XmlNode queueFile);
    void onQueueFailed(const std::string& address, const std::string& reason);
    std::string queueAddress(bool useTable) const;

    void addListenersToLoader();
    void onChildOpen(const QueueEntry& entry) const;
    void onChildError(const QueueEntry& entry, QueueAsset& file, const std::string& message);
    void onChildComplete(const QueueEntry& entry);
    void onComplete() const;
    void traceEntry(const QueueEntry& entry, const std::string& event) const;

    bool isBatchRunning() const;
    QueueEntry* findStartable(const std::string& id) const;
    /// The root for an empty id.
    const QueueGroup* findParent(const std::string& group) const;

    LoaderSettings mSettings;
    std::function<void()> mOnReadyCallback;
    AssetsTable mAssetsTable;
    XmlNode mResourcesQueue;
    std::unique_ptr<AssetQueue> mAssetsLoader;
    std::deque<std::string> mLoadersToStart;
    int mChildsClosed = 0;
    int mChildsTotal = 0;
    bool mReady = false;
    LoadFailurePrompt mFailurePrompt;
    /// Renewed at every restart, which drops the answers to what was asked before.
    Lifetime mLifetime;
};

} // namespace vespry
