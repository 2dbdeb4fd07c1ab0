/*
 * Gives the shop the Android store's purchase service when the device store is supported,
 * otherwise the dummy one, each with a loading icon of its own and the same login check.
 */
#include "slots/shop/purchases/PurchaseServiceFactory.h"

#include "core/config/Config.h"
#include "core/net/IExternalConnector.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "core/purchases/CPurchaseService.h"
#include "core/purchases/CPurchaseServiceDummy.h"
#include "slots/controls/LoadingIcon.h"
#include "slots/flow/PersistenceFacade.h"

namespace vespry {

std::shared_ptr<CPurchaseService>
PurchaseServiceFactory::getPurchaseService(const std::shared_ptr<DeviceStore>& store) {
    // A null store is never asked for support; it leads straight to the dummy service.
    std::shared_ptr<CPurchaseService> service;
    if (store && AndroidPurchaseService::isSupported(*store))
        service = create<AndroidPurchaseService>(Config::APP_ID, std::make_unique<LoadingIcon>(), store);
    else
        service = create<CPurchaseServiceDummy>("", std::make_unique<LoadingIcon>());
    // The connector comes later than the service, so it is looked up when asked.
    service->setLoginCheck([] {
        const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
        // No connector counts as not logged in, so the check can run before one exists.
        return connector && connector->isLogged();
    });
    return service;
}

} // namespace vespry
