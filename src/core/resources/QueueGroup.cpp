/*
 * Runs the children of a group within its connection limit and reports upwards. Starting the group
 * and each completed child both lead to advance, which fills the free places and completes the
 * group once everything in it has loaded.
 */
#include "core/resources/QueueGroup.h"

#include "core/resources/QueueAsset.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vespry {

// With a limit below 1 no child could ever start.
QueueGroup::QueueGroup(std::string id, int connections)
    : QueueEntry(std::move(id)), mConnections(std::max(connections, 1)) {}

void QueueGroup::add(std::unique_ptr<QueueEntry> child) {
    child->mParent = this;
    mChildren.push_back(std::move(child));
}

QueueEntry* QueueGroup::find(std::string_view id) const {
    const auto child = std::ranges::find(mChildren, id, &QueueEntry::id);
    return child == mChildren.end() ? nullptr : child->get();
}

const QueueGroup* QueueGroup::loadedGroup(std::string_view id) const {
    // The cast gives null for a missing child and also for an asset of that id.
    const auto* group = dynamic_cast<const QueueGroup*>(find(id));
    return group && group->isLoaded() ? group : nullptr;
}

const AssetData* QueueGroup::loadedAsset(std::string_view id) const {
    const auto* asset = dynamic_cast<const QueueAsset*>(find(id));
    return asset && asset->isLoaded() ? &asset->data() : nullptr;
}

int QueueGroup::leafCount() const {
    int count = 0;
    for (const auto& child : mChildren)
        count += child->leafCount();
    return count;
}

int QueueGroup::heldCount() const {
    int count = 0;
    for (const auto& child : mChildren)
        count += child->heldCount();
    return count;
}

void QueueGroup::onStart() {
    advance();
}

void QueueGroup::onUnload() {
    for (const auto& child : mChildren)
        child->unload();
    PKDebug::traceCh(PKDebug::CHANNEL_LOADING, fmt::format("Unload Group \t [{}]\t\t\t -> [{}]", parent()->id(), id()));
}

bool QueueGroup::allChildrenLoaded() const {
    return std::ranges::all_of(mChildren, &QueueEntry::isLoaded);
}

void QueueGroup::onChildCompleted(QueueEntry&) {
    advance();
}

// Each level names itself as the child, so the top learns which of its direct children is
// concerned. The chain must end in a class that overrides this, as the topmost entry has no
// parent.
void QueueGroup::onFileOpened(QueueEntry&) {
    parent()->onFileOpened(*this);
}

void QueueGroup::onFileFailed(QueueEntry&, QueueAsset& file, const std::string& message) {
    parent()->onFileFailed(*this, file, message);
}

void QueueGroup::advance() {
    for (const auto& child : mChildren) {
        // The count is taken anew for each child, since a start may complete at once. With three
        // connections and five children, the fourth starts when one of the first three has loaded.
        // A sub-group takes one place, and a failed file keeps its own.
        if (child->isIdle() && std::ranges::count_if(mChildren, &QueueEntry::isLoading) < mConnections)
            child->start();
    }
    // An empty child completes inside the loop, and may have completed this group already.
    if (isLoading() && allChildrenLoaded())
        complete();
}

} // namespace vespry
