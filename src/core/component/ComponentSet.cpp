/*
 * Keeps entries in a vector sorted by a serial that only grows, so a walk can remember a number
 * instead of a position. Entries are searched by a stored copy of the name, which stays valid
 * after the component clears its own.
 */
#include "core/component/ComponentSet.h"

#include "core/component/CComponent.h"

#include <algorithm>
#include <utility>

namespace vespry {

void ComponentSet::add(std::shared_ptr<CComponent> component) {
    std::string name = component->getName();
    if (find(name) == nullptr) {
        mEntries.push_back({++mLastSerial, std::move(name), std::move(component)});
    }
}

std::shared_ptr<CComponent> ComponentSet::remove(std::string_view name) {
    const auto entry = std::ranges::find(mEntries, name, &Entry::name);
    if (entry == mEntries.end()) {
        return nullptr;
    }
    std::shared_ptr<CComponent> component = std::move(entry->component);
    mEntries.erase(entry);
    return component;
}

CComponent* ComponentSet::find(std::string_view name) const {
    const auto entry = std::ranges::find(mEntries, name, &Entry::name);
    return entry == mEntries.end() ? nullptr : entry->component.get();
}

std::vector<std::string> ComponentSet::names() const {
    std::vector<std::string> names;
    for (const Entry& entry : mEntries) {
        names.push_back(entry.name);
    }
    return names;
}

// With serials 1, 2 and 3, a visit to 2 that removes it still continues at 3, and after(0) gives
// the first.
const ComponentSet::Entry* ComponentSet::after(std::uint64_t serial) const {
    const auto entry = std::ranges::upper_bound(mEntries, serial, {}, &Entry::serial);
    return entry == mEntries.end() ? nullptr : &*entry;
}

} // namespace vespry
