#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "services/dialogs/ServiceDialogs.h"
#include "services/store/DeviceStore.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// Stands in for the device's store, in front of the store that the game's own server simulates: it asks the player
/// to confirm in a dialog that says that no money is taken, and the server signs the receipt. Paid purchases are kept
/// in the player's storage until they are finished, so that one paid just before the game ended is reported again at
/// the next start.
class LocalStore final : public DeviceStore {
public:
    /// How the next purchase ends, for tests; without one the player is asked.
    enum class Outcome { ASK, SUCCEED, CANCEL, FAIL };

    /// What the purchase dialog says about a product.
    struct Listing {
        std::string title;
        std::string price;
    };
    /// By store product id.
    using Catalogue = std::function<Listing(const std::string& productId)>;

    /// Where the player's purchases are kept, in the storage.
    static constexpr char FILE_NAME[] = "store.json";

    /// `serverUrl` is the game server's base address; without one there is no store. The unfinished purchases are
    /// reported in the next frame.
    LocalStore(std::string serverUrl, std::shared_ptr<ServiceDialogs> dialogs, Catalogue catalogue = {});

    bool isSupported() const override { return !mServerUrl.empty(); }
    void startBilling(const std::string& publicKey) override;
    void stopBilling() override { mBilling = false; }
    void purchase(const std::string& productId) override;
    void restorePurchases() override;
    void finishPurchase(const std::string& receipt) override;

    /// Each receipt that the game finishes, as it does, for a ledger that holds the store against the server.
    Signal<const std::string&> finished;

    /// The outcomes of the next purchases, in turn.
    void script(Outcome outcome) { mScript.push_back(outcome); }
    std::size_t unfinishedCount() const { return mUnfinished.size(); }

private:
    void pay(const std::string& productId);
    void onPaid(const StoreEvent& purchase);
    /// Between frames.
    void report(StoreEvent event);
    void fail(int errorId, std::string text);
    void load();
    void save() const;

    std::string mServerUrl;
    std::shared_ptr<ServiceDialogs> mDialogs;
    Catalogue mCatalogue;
    std::deque<Outcome> mScript;
    std::vector<StoreEvent> mUnfinished;
    bool mBilling = false;
    bool mIsPurchasing = false;
    Lifetime mLifetime;
};

} // namespace vespry
