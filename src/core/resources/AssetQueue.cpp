/*
 * Passes on what happens to the root's direct children as signals, and adds one more when all of
 * them are loaded.
 */
#include "core/resources/AssetQueue.h"

#include "core/resources/QueueFileReader.h"

namespace vespry {

AssetQueue::AssetQueue() : QueueGroup("assets") {}

void AssetQueue::configure(const XmlNode& queueFile) {
    QueueFileReader::read(queueFile, *this);
    beginTiming();
}

void AssetQueue::onChildCompleted(QueueEntry& child) {
    entryCompleted.emit(child);
    if (allChildrenLoaded()) {
        // Noted before the signal, because the listener in `CLoaderMng` reads the queue's
        // statistics.
        noteFinished();
        allCompleted.emit();
    }
}

void AssetQueue::onFileOpened(QueueEntry& child) {
    fileOpened.emit(child);
}

void AssetQueue::onFileFailed(QueueEntry& child, QueueAsset& file, const std::string& message) {
    fileFailed.emit(child, file, message);
}

} // namespace vespry
