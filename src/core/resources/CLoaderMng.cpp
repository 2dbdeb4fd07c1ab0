/*
 * Loads resources by id, as described in a resources queue file. Setup is a chain: an optional
 * lookup table, the queue file, a new `AssetQueue` built from it, and then the ready callback.
 * After that `load` only notes ids, `update` starts the noted ones as a batch, and each completed
 * entry may start one more. The getters read from the same queue, which `loadAssetsTable`
 * replaces, so what they return should not be kept across that call.
 */
#include "core/resources/CLoaderMng.h"

#include "core/config/VelumarConfiguration.h"
#include "core/resources/QueueAsset.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vespry {
namespace {

void traceResources(const std::string& line) {
    PKDebug::traceCh(PKDebug::CHANNEL_RESOURCES, line);
}

void traceLoading(const std::string& line) {
    PKDebug::traceCh(PKDebug::CHANNEL_LOADING, line);
}

} // namespace

CLoaderMng::CLoaderMng(LoaderSettings settings, std::function<void()> onReady)
    : mSettings(std::move(settings)), mOnReadyCallback(std::move(onReady)), mAssetsTable(mSettings.assetsBaseUrl) {
    loadAssetsTable(mSettings.requestAssetsLut);
}

void CLoaderMng::loadAssetsTable(bool requestTable) {
    destroy();
    if (requestTable)
        fetchTable();
    else
        fetchQueue(queueAddress(false));
}

void CLoaderMng::destroy() {
    // Comes first, so that answers and signals of the earlier round cannot write into the state
    // reset below.
    mLifetime.renew();
    mFailurePrompt.reset();
    // An empty queue rather than none, so the getters and `update` need no null check while the
    // queue file is still on its way.
    mAssetsLoader = std::make_unique<AssetQueue>();
    mLoadersToStart.clear();
    mChildsClosed = mChildsTotal = 0;
    mReady = false;
    mResourcesQueue = {};
    mAssetsTable.clear();
}

void CLoaderMng::fetchTable() {
    traceResources("Loading AssetsLUT file from: " + mSettings.assetsTableUrl);
    const AssetRequest request{.address = mSettings.assetsTableUrl,
                               .type = AssetType::Json,
                               .headers = {{"Version", mSettings.gameVersion}, {"Platform", mSettings.buildPlatform}}};
    request.send(mLifetime, [this](Loaded<AssetData> reply) {
        if (reply.ok()) {
            traceResources("Loading AssetsLUT OK from: " + mSettings.assetsTableUrl);
            if (!mAssetsTable.read(reply.content.json))
                reply.error = "the reply is not a list of \"uri\" and \"path\" entries";
        }
        if (!reply.ok()) {
            traceResources("ERROR loading AssetsLUT from: " + mSettings.assetsTableUrl);
            traceResources(reply.error);
        }
        // Runs after a failure too. The table is then empty, so the address is simply the one
        // under the base.
        fetchQueue(queueAddress(true));
    });
}

void CLoaderMng::fetchQueue(const std::string& address) {
    traceResources("Loading resources-queue.xml from: " + address);
    AssetRequest{address, AssetType::Xml}.send(mLifetime, [this, address](Loaded<AssetData> file) {
        if (file.ok())
            onQueueFetched(address, *std::move(file.content.xml));
        else
            onQueueFailed(address, file.error);
    });
}

void CLoaderMng::onQueueFetched(const std::string& address, XmlNode queueFile) {
    traceResources("Loading resources-queue.xml OK from: " + address);
    // Must come before `configure`, which builds the entries from this file.
    mAssetsTable.parseResources(queueFile, mSettings.useAssetsLutByDefault);
    queueFile.attributes.erase("base");

    // Built aside, so that a file `configure` refuses leaves the present loader untouched.
    auto queue = std::make_unique<AssetQueue>();
    try {
        queue->configure(queueFile);
    } catch (const XmlError& error) {
        onQueueFailed(address, error.what());
        return;
    }
    mResourcesQueue = std::move(queueFile);
    mAssetsLoader = std::move(queue);
    // The listeners attach to the queue just moved in. The callback comes last, when the manager
    // is ready and ids can be looked up.
    addListenersToLoader();
    mReady = true;
    if (mOnReadyCallback)
        mOnReadyCallback();
}

void CLoaderMng::onQueueFailed(const std::string& address, const std::string& reason) {
    traceResources("ERROR loading resources-queue.xml from: " + address);
    // A failed table address falls back to the base address, and only a failure there is reported.
    // If the table does not name the queue file, both are the same and the first failure is
    // reported. The retry begins with the table's address again.
    if (address != queueAddress(false))
        fetchQueue(queueAddress(false));
    else
        mFailurePrompt.report(address, reason, [this] { fetchQueue(queueAddress(true)); });
}

std::string CLoaderMng::queueAddress(bool useTable) const {
    return getFileURL(VelumarConfiguration::mResourcesQueue, useTable);
}

void CLoaderMng::load(const std::string& id) {
    // An id that is unknown or still loading is noted all the same; `findStartable` drops it later
    // unless it is idle by then.
    if (!isLoaded(id) && std::ranges::find(mLoadersToStart, id) == mLoadersToStart.end())
        mLoadersToStart.push_back(id);
}

int CLoaderMng::heldFileCount() const {
    return mAssetsLoader->heldCount();
}

void CLoaderMng::unload(const std::string& id) {
    if (QueueEntry* entry = mAssetsLoader->find(id))
        entry->unload();
    else
        traceLoading(fmt::format("Unload Single \t [{}]\t\t\t -> {}", mAssetsLoader->id(), id));
}

void CLoaderMng::update() {
    // A running batch has to end first, because its entries still add to the counters that are
    // reset below.
    if (!mReady || mLoadersToStart.empty() || isBatchRunning())
        return;
    mChildsClosed = mChildsTotal = 0;
    // The list is emptied before the loop, so an id added while an entry starts goes into the new
    // list and does not disturb the iteration.
    for (const std::string& id : std::exchange(mLoadersToStart, {})) {
        if (QueueEntry* entry = findStartable(id)) {
            // Counted before the start, so the total already covers the entry however soon it
            // completes.
            mChildsTotal += entry->leafCount();
            entry->start();
        }
    }
}

bool CLoaderMng::isLoading() const {
    // Waiting ids count too, so this is true as soon as `load` has noted one, before `update`
    // starts it.
    return !mLoadersToStart.empty() || isBatchRunning();
}

double CLoaderMng::getProgress() const {
    // Zero when nothing was counted, which avoids a division by zero. The 100.0 makes the division
    // a floating-point one: 1 closed of 8 gives 12.5.
    return mChildsTotal == 0 ? 0 : mChildsClosed * 100.0 / mChildsTotal;
}

bool CLoaderMng::isBatchRunning() const {
    return std::ranges::any_of(mAssetsLoader->children(), &QueueEntry::isLoading);
}

QueueEntry* CLoaderMng::findStartable(const std::string& id) const {
    QueueEntry* entry = mAssetsLoader->find(id);
    return entry && entry->isIdle() ? entry : nullptr;
}

void CLoaderMng::addListenersToLoader() {
    // These connections belong to the present queue only, so each new queue needs this call;
    // `mLifetime` ends them on a reset.
    mAssetsLoader->fileOpened.connect(mLifetime, std::bind_front(&CLoaderMng::onChildOpen, this));
    mAssetsLoader->fileFailed.connect(mLifetime, std::bind_front(&CLoaderMng::onChildError, this));
    mAssetsLoader->entryCompleted.connect(mLifetime, std::bind_front(&CLoaderMng::onChildComplete, this));
    mAssetsLoader->allCompleted.connect(mLifetime, std::bind_front(&CLoaderMng::onComplete, this));
}

void CLoaderMng::onChildOpen(const QueueEntry& entry) const {
    traceEntry(entry, fmt::format("opened  \tLatency\t: {}\tms", entry.statistics().latencyMs));
}

void CLoaderMng::onChildError(const QueueEntry& entry, QueueAsset& file, const std::string& message) {
    traceEntry(entry, "error  \tType\t: ioError | Message: " + message);
    // The retry holds a reference to a file of the present queue, which is why `destroy` resets
    // the prompt before it replaces the queue.
    mFailurePrompt.report(file.address(), message, [&file] { file.retry(); });
}

void CLoaderMng::onChildComplete(const QueueEntry& entry) {
    traceEntry(entry, fmt::format("complete\tSpeed\t: {}\tkbps", entry.statistics().kilobitsPerSecond()));
    mChildsClosed += entry.leafCount();

    QueueEntry* next = nullptr;
    // Ids that cannot start are discarded on the way. The pop also runs after a hit, so the id
    // that was found leaves the list as well.
    for (; !next && !mLoadersToStart.empty(); mLoadersToStart.pop_front())
        next = findStartable(mLoadersToStart.front());
    if (next)
        next->start();
}

void CLoaderMng::onComplete() const {
    const LoadStatistics& total = mAssetsLoader->statistics();
    std::int64_t latencyMs = 0;
    for (const auto& entry : mAssetsLoader->children())
        latencyMs += entry->statistics().latencyMs;

    traceLoading(fmt::format("\n[{}]", mAssetsLoader->id()));
    traceLoading("LOADING COMPLETE:");
    traceLoading(fmt::format("Total Time: {} ms", total.totalMs));
    // There is at least one child here, since the signal follows a child's completion. The
    // division drops the fraction: latencies of 10 and 25 average to 17.
    traceLoading(fmt::format("Average Latency: {} ms", latencyMs / std::ssize(mAssetsLoader->children())));
    traceLoading(fmt::format("Average Speed: {} kbps", total.kilobitsPerSecond()));
    traceLoading(fmt::format("Total Bytes: {}", total.bytes));
    traceLoading("----------------------");
}

void CLoaderMng::traceEntry(const QueueEntry& entry, const std::string& event) const {
    traceLoading(fmt::format("[{}]\t[{}]\t\t{}", mAssetsLoader->id(), entry.id(), event));
}

bool CLoaderMng::isAvailable(const std::string& id) const {
    return mAssetsLoader->find(id) != nullptr;
}

// Finds the text anywhere in the id of a top-level entry, not just at its start: `bc` matches
// `abcd`.
bool CLoaderMng::isAvailablePrefix(const std::string& text) const {
    return std::ranges::any_of(mAssetsLoader->children(),
                               [&](const auto& entry) { return entry->id().find(text) != std::string::npos; });
}

const QueueGroup* CLoaderMng::findParent(const std::string& group) const {
    // An empty name means the root. An unknown name, or one of an entry that is no group, gives
    // null, which the callers treat as not found.
    return group.empty() ? mAssetsLoader.get() : dynamic_cast<const QueueGroup*>(mAssetsLoader->find(group));
}

bool CLoaderMng::isLoaded(const std::string& id, const std::string& group) const {
    return get(id, group) || getGroup(id, group);
}

const AssetData* CLoaderMng::get(const std::string& id, const std::string& group) const {
    const QueueGroup* parent = findParent(group);
    return parent ? parent->loadedAsset(id) : nullptr;
}

const QueueGroup* CLoaderMng::getGroup(const std::string& id, const std::string& group) const {
    const QueueGroup* parent = findParent(group);
    return parent ? parent->loadedGroup(id) : nullptr;
}

std::string CLoaderMng::getFileURL(const std::string& path, bool useTable) const {
    return mAssetsTable.getFileURL(path, useTable);
}

std::string CLoaderMng::getAssetURL(const std::string& id, const std::string& group) const {
    const QueueGroup* parent = findParent(group);
    // Asks the entry and not its loaded data, so the address is known before the file is loaded.
    // An id that names a group gives an empty text.
    const auto* asset = parent ? dynamic_cast<const QueueAsset*>(parent->find(id)) : nullptr;
    return asset ? asset->address() : "";
}

void CLoaderMng::getImageExternal(const std::string& address, ImageCallback callback) {
    PKDebug::traceCh(PKDebug::CHANNEL_EXTERNAL, "Loading external image from: " + address);
    // The callback also runs when the last attempt has failed, and it is told no error, only the
    // address and the bitmap. After a reset it is not called, as the request ends with
    // `mLifetime`.
    AssetRequest{address, AssetType::Image}.send(mLifetime, [address, callback](Loaded<AssetData> image) {
        traceLoading(fmt::format("{} loading external image from: {}", image.ok() ? "Success" : "Error", address));
        callback(address, std::move(image.content.bitmap));
    });
}

} // namespace vespry
