#include "core/purchases/AndroidPurchaseService.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "core/config/StartParameters.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "core/purchases/ILoadingIcon.h"
#include "platform/Runtime.h"
#include "services/store/DeviceStore.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr char RESTORING_TRANSACTION[] = "restoring transaction";
constexpr char STORE_NOT_AVAILABLE[] = "Store not Available";
/// A paid purchase that the server could not be asked about is tried again after these, one after another, rather
/// than only at the next start, so that a player who paid while the network was down gets the purchase once it is
/// back. They grow, so that a server that stays down is not asked every half minute for good; what is still unanswered
/// after the last waits for the next start.
constexpr std::array REPORT_AGAIN_MS = {30000, 60000, 90000, 90000, 90000, 90000, 90000, 90000};

/// Only the order id is read from it, for the log; the server's verification decides on the purchase.
std::optional<std::string> orderIdOf(const std::string& receipt) {
    const auto parsed = Json::parse(receipt);
    if (!parsed)
        return std::nullopt;
    const Value& orders = (*parsed)["orders"];
    if (!orders.isList() || orders.list().empty())
        return std::nullopt;
    return orders.list().front()["orderId"].toOptionalText();
}

/// The store's event for the log, without the receipt and the signature.
std::string describe(const StoreEvent& event) {
    return Json::write(ValueMap{{"itemId", event.itemId}, {"errorId", event.errorId}, {"text", event.errorText}});
}

} // namespace

std::optional<std::string> AndroidPurchaseService::PUBLIC_KEY;

AndroidPurchaseService::AndroidPurchaseService(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon,
                                               std::shared_ptr<DeviceStore> store)
    : CPurchaseService(std::move(appID), std::move(loadingIcon)), mStore(std::move(store)) {
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, &AndroidPurchaseService::onProductDetailsRequest);
    on(SERVER_LOG_IN_RESPONSE, [this] { onLogin(); });
    registerHandlers();
}

AndroidPurchaseService::~AndroidPurchaseService() {
    AndroidPurchaseService::extendedDestroy();
    // The run ends with its service; a game started again in this process finds its own key.
    PUBLIC_KEY.reset();
}

bool AndroidPurchaseService::isSupported(const DeviceStore& store) {
    return store.isSupported();
}

void AndroidPurchaseService::registerHandlers() {
    if (!isSupported(*mStore))
        return;
    mHandlers.renew();
    mStore->events.connect(mHandlers, [this](const StoreEvent& event) { onStoreEvent(event); });
    mReady = true;
}

void AndroidPurchaseService::unregisterHandlers() {
    if (!isSupported(*mStore))
        return;
    mStore->events.disconnect(mHandlers);
    mHandlers.renew();
    mReady = false;
}

void AndroidPurchaseService::startBillingService() {
    if (isSupported(*mStore) && PUBLIC_KEY)
        mStore->startBilling(*PUBLIC_KEY);
}

void AndroidPurchaseService::stopBillingService() {
    if (isSupported(*mStore))
        mStore->stopBilling();
}

std::string AndroidPurchaseService::storeProductId(const std::string& sku) const {
    return mAppID + "." + sku;
}

void AndroidPurchaseService::extendedUpdate(int dt) {
    if (!PUBLIC_KEY) {
        if (auto key = flashVars().get("purchaseKey").toOptionalText(); key && !key->empty()) {
            PUBLIC_KEY = std::move(key);
            startBillingService();
        }
    }
    if (mReady) {
        // A paid purchase waits only for the one under way, never for the requests.
        const bool isCollecting =
            mState == STATE_COLLECT_PENDING_TRANSACTIONS || mState == STATE_COLLECT_PENDING_TRANSACTIONS_RESTORED;
        if (!isCollecting && takeRestoreTransaction()) {
            trace("update", "verifying a purchase that the store reported");
            sendToServer(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID);
        }
        if (!mPendingRequestedProducts.empty())
            answerProductDetails();
        reportAgainWhenDue(dt);
    } else {
        registerHandlers();
    }
    CPurchaseService::extendedUpdate(dt);
}

void AndroidPurchaseService::beginPurchase() {
    if (!mReady) {
        trace("beginPurchase", STORE_NOT_AVAILABLE);
        // Ended as a store failure is, and in the next frame, as the store would answer.
        Runtime::current().timers().nextFrame(lifetime(), [this, started = std::weak_ptr(mCurrentTransaction)] {
            if (mCurrentTransaction && mCurrentTransaction == started.lock() && !mIsAtServer)
                cancelPurchase();
        });
        return;
    }
    const std::string productId = toLower(storeProductId(mCurrentTransaction->productSku));
    trace("beginPurchase", productId);
    mStore->purchase(productId);
}

void AndroidPurchaseService::endPurchase(Ending ending) {
    const std::string& id = mCurrentTransaction->id;
    if (!mReady)
        trace("finishTransaction", STORE_NOT_AVAILABLE);
    else
        trace("finishTransaction", id.empty() ? "Transaction ID not valid" : "Transaction ID" + id);
    if (mCurrentTransaction->receipt.empty())
        return;
    // The store keeps a purchase that the server could not be asked about, and reports it again at the next start; the
    // game asks it sooner. One that the server has credited or refused is done with.
    if (ending != Ending::UNANSWERED)
        mStore->finishPurchase(mCurrentTransaction->receipt);
    if (ending != Ending::UNANSWERED || !mIsRestoring) {
        // The server has answered, or a purchase just paid has not been asked about again yet.
        mReportsAgain = 0;
    }
    if (ending == Ending::UNANSWERED)
        mIsUnanswered = true;
    if (ending == Ending::UNANSWERED && !mReportAgainInMs && mReportsAgain < REPORT_AGAIN_MS.size())
        mReportAgainInMs = REPORT_AGAIN_MS.at(mReportsAgain);
}

void AndroidPurchaseService::onLogin() {
    // A new login has found the server: what it could not be asked about, whether a repeat is due later or none is
    // left, is asked about at once, as at a start, and the repeats begin anew. A reload after a connection that hung
    // would otherwise leave a paid purchase waiting up to a minute and a half, or until the next start.
    if (!mIsUnanswered)
        return;
    mReportsAgain = 0;
    mReportAgainInMs = 0;
}

void AndroidPurchaseService::reportAgainWhenDue(int dt) {
    if (!mReportAgainInMs)
        return;
    *mReportAgainInMs -= dt;
    // Its reports become restore transactions, verified as those of the start are, and as at a restore that the player
    // asks for, requests wait meanwhile.
    if (*mReportAgainInMs <= 0 && mState == STATE_USER_TRANSACTIONS && !mCurrentTransaction) {
        mReportAgainInMs.reset();
        ++mReportsAgain;
        trace("update", "asking the store again for its unfinished purchases");
        restorePurchases();
    }
}

void AndroidPurchaseService::restorePurchases() {
    if (!mReady) {
        trace("restorePurchases", STORE_NOT_AVAILABLE);
        CPurchaseService::restorePurchases();
        return;
    }
    mState = STATE_COLLECT_PENDING_TRANSACTIONS_RESTORED;
    // The store reports all that it holds, and what is still unanswered then says so again.
    mIsUnanswered = false;
    mStore->restorePurchases();
}

bool AndroidPurchaseService::isCurrentPurchase(const StoreEvent& event) const {
    if (!mCurrentTransaction || mIsAtServer || mIsRestoring ||
        mCurrentTransaction->currency != CTransaction::CURRENCY_REAL_MONEY)
        return false;
    return event.itemId.empty() || toLower(event.itemId) == toLower(storeProductId(mCurrentTransaction->productSku));
}

bool AndroidPurchaseService::isKnownReceipt(const std::string& receipt) const {
    const auto holds = [&](const std::shared_ptr<CTransaction>& transaction) {
        return transaction && transaction->receipt == receipt;
    };
    return holds(mCurrentTransaction) || std::ranges::any_of(mRestoreTransactionQueue, holds);
}

void AndroidPurchaseService::onStoreEvent(const StoreEvent& event) {
    using Kind = StoreEvent::Kind;
    switch (event.kind) {
    case Kind::BILLING_READY:
    case Kind::PURCHASE_REFUNDED:
        break;
    case Kind::BILLING_NOT_SUPPORTED:
        mReady = false;
        // A purchase that was waiting at the store would otherwise wait for good.
        if (isCurrentPurchase(event))
            cancelPurchase();
        break;
    case Kind::PURCHASE_SUCCEEDED:
        onPurchaseSuccess(event);
        break;
    case Kind::PURCHASE_CANCELLED:
    case Kind::PURCHASE_CANCELLED_BY_USER:
        onPurchaseCancelled();
        break;
    case Kind::PURCHASE_FAILED:
        onPurchaseFailed(event);
        break;
    case Kind::PURCHASES_RESTORED:
    case Kind::RESTORE_FAILED:
        trace(event.kind == Kind::PURCHASES_RESTORED ? "onTransactionsRestored" : "onTransactionRestoreFailed", "");
        if (mState == STATE_COLLECT_PENDING_TRANSACTIONS_RESTORED)
            mState = STATE_FINISH_PENDING_TRANSACTIONS_RESTORED;
        break;
    }
}

void AndroidPurchaseService::onPurchaseSuccess(const StoreEvent& event) {
    trace("*** onPurchaseSuccess", describe(event));
    const auto orderId = orderIdOf(event.receipt);
    if (!orderId)
        trace("onPurchaseSuccess", "the receipt names no order");

    if (isCurrentPurchase(event)) {
        mCurrentTransaction->receipt = event.receipt;
        mCurrentTransaction->signature = event.signature;
        mCurrentTransaction->id = orderId.value_or("");
        sendToServer(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID);
        return;
    }
    // Reported again while it is still being verified.
    if (isKnownReceipt(event.receipt))
        return;
    // Paid, but not for the purchase under way: kept until the server has verified it.
    const auto transaction = create<CTransaction>();
    transaction->id = orderId.value_or("");
    transaction->receipt = event.receipt;
    transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
    transaction->itemId = event.itemId;
    transaction->signature = event.signature;
    transaction->productDetails = RESTORING_TRANSACTION;
    mRestoreTransactionQueue.push_back(transaction);
}

void AndroidPurchaseService::onPurchaseCancelled() {
    trace("onPurchaseUserCancelled", "");
    if (isCurrentPurchase({StoreEvent::Kind::PURCHASE_CANCELLED}))
        cancelPurchase();
}

void AndroidPurchaseService::onPurchaseFailed(const StoreEvent& event) {
    trace("onPurchaseFailed", describe(event));
    trace("onPurchaseFailed", fmt::format("{} - {}", event.errorId, event.errorText));
    if (isCurrentPurchase({StoreEvent::Kind::PURCHASE_FAILED}))
        cancelPurchase();
}

void AndroidPurchaseService::onProductDetailsRequest(const CNotificationData& data) {
    if (!mReady) {
        trace(fmt::format("notify|{}", PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST.name()), STORE_NOT_AVAILABLE);
        return;
    }
    for (const std::string& sku : data.get<std::vector<std::string>>("productSkuList")) {
        const std::string productId = storeProductId(sku);
        // Those that the register holds are answered at the next update; the others wait for the store.
        if (std::ranges::count(mPendingRequestedProducts, productId) == 0)
            mPendingRequestedProducts.push_back(productId);
    }
}

void AndroidPurchaseService::answerProductDetails() {
    std::vector<std::shared_ptr<CProductDetails>> answer;
    for (auto id = mPendingRequestedProducts.end(); id != mPendingRequestedProducts.begin();) {
        --id;
        if (const auto known = mProductCollection.find(*id); known != mProductCollection.end()) {
            answer.push_back(known->second);
            id = mPendingRequestedProducts.erase(id);
        }
    }
    if (answer.empty())
        return;
    auto response = pooled<CPurchaseNotificationData>();
    response->productDetailList = answer;
    send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, response);
}

void AndroidPurchaseService::extendedDestroy() {
    unregisterHandlers();
    stopBillingService();
    mProductCollection.clear();
    mPendingRequestedProducts.clear();
    CPurchaseService::extendedDestroy();
}

} // namespace vespry
