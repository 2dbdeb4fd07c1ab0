#pragma once

#include "core/net/router/NetworkService.h"

#include <memory>
#include <vector>

namespace vespry {

/// The one service of each kind, in the order in which they were first needed.
class NetworkServices {
public:
    /// Replaces an earlier service of that kind.
    void add(ServiceClass kind, std::unique_ptr<NetworkService> service);
    bool has(ServiceClass kind) const { return get(kind) != nullptr; }
    /// Null when there is none.
    NetworkService* get(ServiceClass kind) const;
    void update(int elapsedMs);

private:
    struct Entry {
        ServiceClass kind;
        std::unique_ptr<NetworkService> service;
    };

    std::vector<Entry> mServices;
};

} // namespace vespry
