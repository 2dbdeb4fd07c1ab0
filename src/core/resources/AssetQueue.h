#pragma once

#include "base/Signal.h"
#include "base/Xml.h"
#include "core/resources/QueueGroup.h"

#include <string>

namespace vespry {

/// The root of the loading queue. Its entries are started and unloaded one by one, and it announces how they fare.
class AssetQueue : public QueueGroup {
public:
    /// An empty queue.
    AssetQueue();

    /// Builds the entries of a queue file without starting any. Throws an `XmlError` for an entry it cannot take.
    void configure(const XmlNode& queueFile);

    /// Each names the top-level entry concerned.
    Signal<const QueueEntry&> fileOpened;
    Signal<const QueueEntry&, QueueAsset&, const std::string&> fileFailed;
    Signal<const QueueEntry&> entryCompleted;
    /// Every entry is loaded at the same time.
    Signal<> allCompleted;

private:
    void onChildCompleted(QueueEntry& child) override;
    void onFileOpened(QueueEntry& child) override;
    void onFileFailed(QueueEntry& child, QueueAsset& file, const std::string& message) override;
};

} // namespace vespry
