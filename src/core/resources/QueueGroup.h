#pragma once

#include "core/resources/QueueEntry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

struct AssetData;

/// A group of the loading queue. It starts its children in order, a limited number at a time, and completes when all
/// of them have loaded.
class QueueGroup : public QueueEntry {
public:
    static constexpr int DEFAULT_CONNECTIONS = 3;

    explicit QueueGroup(std::string id, int connections = DEFAULT_CONNECTIONS);

    void add(std::unique_ptr<QueueEntry> child);
    const std::vector<std::unique_ptr<QueueEntry>>& children() const { return mChildren; }
    /// The child of that id, loaded or not; null when there is none.
    QueueEntry* find(std::string_view id) const;
    /// The sub-group of that id once it has completed.
    const QueueGroup* loadedGroup(std::string_view id) const;
    /// The data of the asset of that id once it has loaded.
    const AssetData* loadedAsset(std::string_view id) const;

    int leafCount() const override;
    int heldCount() const override;

protected:
    void onStart() override;
    void onUnload() override;
    bool allChildrenLoaded() const;

    virtual void onChildCompleted(QueueEntry& child);
    /// A file in `child`, or `child` itself, has been asked for, or has failed for good.
    virtual void onFileOpened(QueueEntry& child);
    virtual void onFileFailed(QueueEntry& child, QueueAsset& file, const std::string& message);

private:
    friend class QueueEntry;
    friend class QueueAsset;

    void advance();

    int mConnections;
    std::vector<std::unique_ptr<QueueEntry>> mChildren;
};

} // namespace vespry
