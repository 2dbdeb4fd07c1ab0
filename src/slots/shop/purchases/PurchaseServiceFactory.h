#pragma once

#include <memory>

namespace vespry {

class CPurchaseService;
class DeviceStore;

/// Picks the purchase service: the store's where the device has one, else the one that goes to the server alone.
class PurchaseServiceFactory {
public:
    PurchaseServiceFactory() = delete;

    static std::shared_ptr<CPurchaseService> getPurchaseService(const std::shared_ptr<DeviceStore>& store);
};

} // namespace vespry
