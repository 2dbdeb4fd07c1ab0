#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vespry {

class Clock;
class Desktop;
class HttpClient;
class Storage;

struct NetworkInterface {
    std::string name;
    /// "a4:5e:60:c1:0b:7f", or empty.
    std::string hardwareAddress;
    /// Up and connected.
    bool active = false;

    bool operator==(const NetworkInterface&) const = default;
};

/// Watches the machine's network interfaces and tests whether a service can be reached.
class NetworkMonitor {
public:
    NetworkMonitor(const Clock& clock, const Desktop& desktop, HttpClient& http, Storage& storage);

    /// The address of the first interface that has one. A machine without any gets a random one, kept in storage.
    std::string hardwareAddress();
    /// Reports true when the address answers at all, with whatever status.
    void probe(const Lifetime& owner, const std::string& url, std::function<void(bool reachable)> onResult);

    /// Looks at the interfaces every few seconds.
    void poll();

    /// An interface came, went, connected or disconnected.
    Signal<> changed;

private:
    const Clock& mClock;
    const Desktop& mDesktop;
    HttpClient& mHttp;
    Storage& mStorage;
    std::vector<NetworkInterface> mInterfaces;
    std::int64_t mLastLookMs = 0;
};

} // namespace vespry
