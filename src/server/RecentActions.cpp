/*
 * Keeps action records in a queue bounded by count and by estimated memory. Each record is stored
 * beside its estimate, so dropping it takes from the total exactly what adding it put in.
 */
#include "server/RecentActions.h"

namespace vespry::server {
namespace {

/// What the value holds beyond itself.
std::size_t heldBy(const Value& value) {
    // Leaves out the value's own size, which the enclosing record, list or map entry already
    // counts.
    std::size_t bytes = 0;
    if (const std::string* text = value.findText())
        bytes += text->capacity();
    bytes += value.list().capacity() * sizeof(Value);
    for (const Value& item : value.list())
        bytes += heldBy(item);
    for (const auto& [key, item] : value.map())
        bytes += sizeof(ValueMap::value_type) + key.capacity() + heldBy(item);
    return bytes;
}

/// The memory that the record takes, about.
std::size_t bytesOf(const ActionRecord& record) {
    return sizeof record + record.name.capacity() + heldBy(record.args) + heldBy(record.result);
}

} // namespace

void RecentActions::add(ActionRecord record) {
    const std::size_t bytes = bytesOf(record);
    mKept.push_back({std::move(record), bytes});
    mBytes += bytes;
    // The byte limit applies only while two or more are kept: a lone record of 5 MB stays until
    // the next one comes.
    while (mKept.size() > MAX_COUNT || (mKept.size() > 1 && mBytes > MAX_BYTES)) {
        mBytes -= mKept.front().bytes;
        mKept.pop_front();
    }
}

std::vector<ActionRecord> RecentActions::list() const {
    std::vector<ActionRecord> records;
    records.reserve(mKept.size());
    for (const Kept& kept : mKept)
        records.push_back(kept.record);
    return records;
}

} // namespace vespry::server
