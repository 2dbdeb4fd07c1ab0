#include "core/net/router/NetworkServices.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vespry {

void NetworkServices::add(ServiceClass kind, std::unique_ptr<NetworkService> service) {
    std::erase_if(mServices, [kind](const Entry& entry) { return entry.kind == kind; });
    mServices.push_back({kind, std::move(service)});
}

NetworkService* NetworkServices::get(ServiceClass kind) const {
    const auto entry = std::ranges::find(mServices, kind, &Entry::kind);
    return entry == mServices.end() ? nullptr : entry->service.get();
}

void NetworkServices::update(int elapsedMs) {
    // By index: an outcome may lead to the first command of another kind.
    for (std::size_t i = 0; i < mServices.size(); ++i)
        mServices[i].service->update(elapsedMs);
}

} // namespace vespry
