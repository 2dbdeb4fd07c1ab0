#pragma once

#include "core/purchases/CPurchaseService.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class CProductDetails;
class DeviceStore;
struct StoreEvent;

/// The purchase service on a device with a store. Real-money purchases are paid at the store, whose receipt the
/// game server verifies before anything is credited. Paid purchases that the store reports outside a purchase under
/// way, at the start or at a restore, are verified as restore transactions, and announced with the sku that the server
/// credited.
class AndroidPurchaseService final : public CPurchaseService {
public:
    AndroidPurchaseService(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon,
                           std::shared_ptr<DeviceStore> store);
    ~AndroidPurchaseService() override;

    static bool isSupported(const DeviceStore& store);

    void startBillingService();
    void stopBillingService();

    /// The application id, ".", and the sku.
    std::string storeProductId(const std::string& sku) const;
    DeviceStore& store() const { return *mStore; }

    /// The store's public key: found once, and kept for the whole run.
    static std::optional<std::string> PUBLIC_KEY;

protected:
    void beginPurchase() override;
    void endPurchase(Ending ending) override;
    void restorePurchases() override;
    void extendedDestroy() override;
    void extendedUpdate(int dt) override;

private:
    void registerHandlers();
    void unregisterHandlers();
    void onStoreEvent(const StoreEvent& event);
    void onPurchaseSuccess(const StoreEvent& event);
    void onPurchaseCancelled();
    void onPurchaseFailed(const StoreEvent& event);
    void onProductDetailsRequest(const CNotificationData& data);
    void answerProductDetails();
    void onLogin();
    void reportAgainWhenDue(int dt);
    /// Whether the store's report is of the purchase under way.
    bool isCurrentPurchase(const StoreEvent& event) const;
    bool isKnownReceipt(const std::string& receipt) const;

    std::shared_ptr<DeviceStore> mStore;
    bool mReady = false;
    std::map<std::string, std::shared_ptr<CProductDetails>> mProductCollection;
    std::vector<std::string> mPendingRequestedProducts;
    /// Until the store is asked to report its unfinished purchases again, after one that the server could not be
    /// asked about.
    std::optional<int> mReportAgainInMs;
    /// How often it has been asked since the server last answered about a receipt.
    std::size_t mReportsAgain = 0;
    /// Whether a receipt has gone unanswered since the store last reported all it holds.
    bool mIsUnanswered = false;
    Lifetime mHandlers;
};

} // namespace vespry
