#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "core/net/router/NetworkEvent.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

class Network;
class NetworkService;

/// A kind of service, named by the function that makes it.
using ServiceClass = std::unique_ptr<NetworkService> (*)(Network&);

template <class Service>
std::unique_ptr<NetworkService> serviceClass(Network& network) {
    return std::make_unique<Service>(network);
}

/// One request to the outside, with its caller's listeners by event type. It is sent once and gets one outcome.
///
/// The service that serves a command owns it, so no listener is called after the network has gone. A caller that may
/// go earlier wraps its listeners with `Lifetime::guard`.
class NetworkCommand : public Object {
public:
    enum class ListenerId { NONE };

    explicit NetworkCommand(ServiceClass service) : mService(service) {}

    ServiceClass getServiceClass() const { return mService; }

    /// An empty listener is ignored.
    template <class Event>
    ListenerId addListener(std::string_view type, std::function<void(const Event&)> listener) {
        if (!listener)
            return ListenerId::NONE;
        return add(type, [listener = std::move(listener)](const NetworkEvent& event) {
            listener(dynamic_cast<const Event&>(event));
        });
    }
    void removeListener(std::string_view type, ListenerId id);
    /// Stays true when the type's last listener is removed.
    bool hasListener(std::string_view type) const { return mCallbacks.contains(type); }

    void dispatch(const NetworkEvent& event);
    /// Drops all listeners.
    void dispose();

private:
    struct Callback {
        ListenerId id;
        std::function<void(const NetworkEvent&)> listener;
    };

    ListenerId add(std::string_view type, std::function<void(const NetworkEvent&)> listener);

    ServiceClass mService;
    OrderedMap<std::vector<Callback>> mCallbacks;
    int mLastListenerId = 0;
};

using CommandPtr = std::shared_ptr<NetworkCommand>;

} // namespace vespry
