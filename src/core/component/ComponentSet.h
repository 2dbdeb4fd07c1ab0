#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CComponent;

/// Components by name, in the order they were added. It may be changed while it is walked, and a walk allocates
/// nothing.
class ComponentSet {
public:
    /// Does nothing when the name is already in the set.
    void add(std::shared_ptr<CComponent> component);
    /// Returns the component that was taken out, or null.
    std::shared_ptr<CComponent> remove(std::string_view name);
    void clear() { mEntries.clear(); }

    CComponent* find(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return mEntries.size(); }

    /// Visits the components that were in the set at the start and still are when their turn comes.
    template <class Visitor>
    void forEach(Visitor visit) const {
        const std::uint64_t last = mLastSerial;
        for (const Entry* entry = after(0); entry != nullptr && entry->serial <= last;) {
            const std::uint64_t serial = entry->serial;
            visit(*entry->component);
            entry = after(serial);
        }
    }

private:
    struct Entry {
        std::uint64_t serial;
        std::string name;
        std::shared_ptr<CComponent> component;
    };

    const Entry* after(std::uint64_t serial) const;

    std::vector<Entry> mEntries;
    std::uint64_t mLastSerial = 0;
};

} // namespace vespry
