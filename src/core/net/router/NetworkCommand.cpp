/*
 * Keeps a command's listeners by event type and calls them in the order they were added, until
 * dispose drops them.
 */
#include "core/net/router/NetworkCommand.h"

namespace vespry {

NetworkCommand::ListenerId NetworkCommand::add(std::string_view type,
                                               std::function<void(const NetworkEvent&)> listener) {
    // Counting up before use makes the first id 1, which keeps 0 for ListenerId::NONE.
    const ListenerId id{++mLastListenerId};
    mCallbacks[type].push_back({id, std::move(listener)});
    return id;
}

void NetworkCommand::removeListener(std::string_view type, ListenerId id) {
    if (auto* callbacks = mCallbacks.find(type))
        std::erase_if(*callbacks, [id](const Callback& callback) { return callback.id == id; });
}

void NetworkCommand::dispatch(const NetworkEvent& event) {
    // A copy, since a listener may dispose the command.
    const std::vector<Callback> callbacks = mCallbacks.get(event.type());
    // Listeners added or removed during the loop do not change who hears this event.
    for (const Callback& callback : callbacks)
        callback.listener(event);
}

void NetworkCommand::dispose() {
    mCallbacks.clear();
    endLifetime();
}

} // namespace vespry
