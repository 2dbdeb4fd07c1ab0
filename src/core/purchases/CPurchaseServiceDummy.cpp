/*
 * Stands in for a store by waiting a fixed delay and then either sending the current transaction
 * to the server or cancelling it. Both kinds of purchase share one delayed call and differ only in
 * the flag for real money.
 */
#include "core/purchases/CPurchaseServiceDummy.h"

#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/ILoadingIcon.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <utility>

namespace vespry {

CPurchaseServiceDummy::CPurchaseServiceDummy(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon)
    : CPurchaseService(std::move(appID), std::move(loadingIcon)) {}

void CPurchaseServiceDummy::beginPurchase() {
    confirmLater(true);
}

void CPurchaseServiceDummy::beginInGamePurchase() {
    confirmLater(false);
}

void CPurchaseServiceDummy::confirmLater(bool isPaid) {
    // Sent only if it is still the one under way: one that a logout ended must not bring its successor early, twice.
    Engine::current().clock().delayCall(
        lifetime(), CONFIRM_DELAY_SECONDS, [this, isPaid, started = std::weak_ptr(mCurrentTransaction)] {
            // The weak pointer does not keep an ended transaction alive. With none under way, an
            // expired pointer would compare equal to the null one, hence the first test.
            if (!mCurrentTransaction || mCurrentTransaction != started.lock())
                return;
            if (isPaid && Config::COMMUNICATION_WITH_SERVER) {
                PKDebug::log(PKDebug::CHANNEL_PURCHASES, "Store not Available");
                cancelPurchase();
                return;
            }
            sendToServer(CNotificationTask::PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME);
        });
}

} // namespace vespry
