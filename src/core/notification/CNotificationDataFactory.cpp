/*
 * Lends payloads from one pool per class. take marks the first free slot as used and writes the
 * defaults, and freeObject finds the slot again by address, frees it and clears the payload. The
 * pool is looked up by the payload's dynamic type, so make must create exactly the class that type
 * names.
 */
#include "core/notification/CNotificationDataFactory.h"

#include "core/config/VelumarConfiguration.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <string>

namespace vespry {

CNotificationData& CNotificationDataFactory::take(std::type_index type, std::unique_ptr<CNotificationData> (*make)()) {
    Pool& pool = mPools[type];
    // An index rather than an iterator, since growing the vector may move its slots. The payloads
    // themselves stay put behind their pointers.
    const auto position = static_cast<std::size_t>(std::ranges::find(pool, false, &Slot::used) - pool.begin());
    if (position == pool.size()) {
        // A full pool doubles within the limits: its size goes from 0 to 1, 2, 4, 8 and then 14,
        // as one growth adds at most 6.
        for (auto growth = std::clamp(pool.size(), GROWTH_MIN_SIZE, GROWTH_MAX_SIZE); growth > 0; --growth) {
            pool.push_back({make()});
        }
    }
    Slot& slot = pool[position];
    slot.used = true;
    slot.data->setDefaults();
    return *slot.data;
}

void CNotificationDataFactory::freeObject(CNotificationData& data) {
    const auto pool = mPools.find(typeid(data));
    if (pool == mPools.end()) {
        return;
    }
    const auto slot = std::ranges::find(pool->second, &data, [](const Slot& each) { return each.data.get(); });
    if (slot == pool->second.end()) {
        return;
    }
    slot->used = false;
    data.dispose();
    if (VelumarConfiguration::mDebug && !VelumarConfiguration::mOnlineGameplayMode) {
        traceOccupation(pool->second);
    }
}

void CNotificationDataFactory::empty() {
    // Destroys the payloads too, so a loan still open would point at freed memory.
    mPools.clear();
}

std::size_t CNotificationDataFactory::poolSize(std::type_index type) const {
    // Uses find because the index operator would create an empty pool for an unknown type.
    const auto pool = mPools.find(type);
    return pool == mPools.end() ? 0 : pool->second.size();
}

void CNotificationDataFactory::traceOccupation(const Pool& pool) {
    std::string slots;
    for (const Slot& slot : pool) {
        slots += slot.used ? "[1]" : "[0]";
    }
    PKDebug::log("CNotificationDataFactory", "[freeObject] used {}/{} {}", std::ranges::count(pool, true, &Slot::used),
                 pool.size(), slots);
}

} // namespace vespry
