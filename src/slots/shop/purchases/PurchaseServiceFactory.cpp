#include "slots/shop/purchases/PurchaseServiceFactory.h"

#include "core/config/Config.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "core/purchases/CPurchaseService.h"
#include "core/purchases/CPurchaseServiceDummy.h"
#include "slots/controls/LoadingIcon.h"

namespace vespry {

std::shared_ptr<CPurchaseService>
PurchaseServiceFactory::getPurchaseService(const std::shared_ptr<DeviceStore>& store) {
    if (store && AndroidPurchaseService::isSupported(*store))
        return create<AndroidPurchaseService>(Config::APP_ID, std::make_unique<LoadingIcon>(), store);
    return create<CPurchaseServiceDummy>("", std::make_unique<LoadingIcon>());
}

} // namespace vespry
