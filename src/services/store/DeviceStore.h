#pragma once

#include "base/Signal.h"

#include <string>

namespace vespry {

/// What the device's store reports about its billing and the player's purchases.
struct StoreEvent {
    enum class Kind {
        BILLING_READY,
        BILLING_NOT_SUPPORTED,
        /// With `receipt`, `itemId` and `signature`. Also a paid purchase that was never finished, reported again.
        PURCHASE_SUCCEEDED,
        PURCHASE_REFUNDED,
        PURCHASE_CANCELLED,
        PURCHASE_CANCELLED_BY_USER,
        /// With `errorId` and `errorText`.
        PURCHASE_FAILED,
        /// Every unfinished purchase has been reported again.
        PURCHASES_RESTORED,
        RESTORE_FAILED,
    };

    Kind kind;
    /// The store's JSON text; its `orders[0].orderId` names the order.
    std::string receipt = {};
    /// The store's product id.
    std::string itemId = {};
    /// The store's signature over the receipt. Like the receipt, it is proof of payment and stays out of every log.
    std::string signature = {};
    int errorId = 0;
    std::string errorText = {};
};

/// The device's in-app billing. A purchase that has been paid stays unfinished, and is reported again at each start
/// and at each restore, until the game says that its game server has credited it.
///
/// Events arrive between frames, never inside the call that caused them.
class DeviceStore {
public:
    virtual ~DeviceStore() = default;

    virtual bool isSupported() const = 0;
    /// With the store's public key for purchase signatures. Answers `BILLING_READY`, or `BILLING_NOT_SUPPORTED`.
    virtual void startBilling(const std::string& publicKey) = 0;
    virtual void stopBilling() = 0;
    /// Shows the store's purchase screen for the product, and reports how it ended. A product may be bought again
    /// while an earlier purchase of it is unfinished.
    virtual void purchase(const std::string& productId) = 0;
    /// Reports every unfinished purchase again, then `PURCHASES_RESTORED` or `RESTORE_FAILED`.
    virtual void restorePurchases() = 0;
    /// The purchase with that receipt has been credited: it is no longer reported.
    virtual void finishPurchase(const std::string& receipt) = 0;

    /// Subscribe with `connect(owner, handler)`, unsubscribe with `disconnect(owner)`.
    Signal<const StoreEvent&> events;
};

} // namespace vespry
