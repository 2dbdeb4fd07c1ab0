/*
 * Keeps one first-in, first-out queue per key: replies are added at the back and taken from the
 * front.
 */
#include "core/net/CExternalConnector.h"

#include <utility>

namespace vespry {

std::optional<Value> CExternalConnector::popQueuedMessage(std::string_view key) {
    const auto found = mReplies.find(key);
    // An emptied queue stays in the map, so finding its key does not mean that a reply is waiting.
    if (found == mReplies.end() || found->second.empty())
        return std::nullopt;
    // The value is moved out first, since pop_front destroys its slot.
    std::optional<Value> oldest(std::in_place, std::move(found->second.front()));
    found->second.pop_front();
    return oldest;
}

void CExternalConnector::pushQueuedMessage(std::string_view key, Value value) {
    mReplies[std::string(key)].push_back(std::move(value));
}

bool CExternalConnector::hasQueuedMessage(std::string_view key) const {
    const auto found = mReplies.find(key);
    return found != mReplies.end() && !found->second.empty();
}

void CExternalConnector::clearQueuedMessages(std::string_view key) {
    if (const auto found = mReplies.find(key); found != mReplies.end())
        found->second.clear();
}

} // namespace vespry
