#include "ShopGame.h"

#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/shop/PopupShop.h"
#include "support/game/LobbyWalk.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr double SETTLING_SECONDS = 1.2;

} // namespace

FakePurchaseService::FakePurchaseService() {
    on(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST,
       [this](const CPurchaseNotificationData& data) { mQueue.push_back(data.transaction()); });
    // Skus pile up over all requests and are not cleared, so a later answer covers each one asked
    // for so far, repeats included.
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, [this](const CPurchaseNotificationData& data) {
        std::ranges::copy(data.productSkuList(), std::back_inserter(mAskedPrices));
    });
}

void FakePurchaseService::confirm(const std::string& sku) {
    // With nothing queued, at() throws. The entry leaves the queue before the answer is sent, so
    // whoever reacts to the answer finds it gone.
    const std::shared_ptr<CTransaction> transaction = mQueue.at(0);
    mQueue.pop_front();
    // Only productSku changes; productID keeps what was asked for.
    if (!sku.empty())
        transaction->productSku = sku;
    const auto success = pooled<CPurchaseNotificationData>();
    success->transaction = transaction;
    send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, success);
}

void FakePurchaseService::cancel() {
    // A purchase must be queued. Its transaction is dropped, and the message carries no data.
    mQueue.pop_front();
    send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
}

void FakePurchaseService::answerPrices(const std::string& localizedPrice) {
    std::vector<std::shared_ptr<CProductDetails>> prices;
    for (const std::string& sku : mAskedPrices) {
        prices.push_back(std::make_shared<CProductDetails>());
        prices.back()->productSku = sku;
        prices.back()->localizedPrice = localizedPrice;
    }
    // The list ends with an empty entry, so receivers have to cope with null among the details.
    prices.push_back(nullptr);
    const auto answer = pooled<CPurchaseNotificationData>();
    answer->productDetailList = prices;
    send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, answer);
}

ShopGame::ShopGame(GameOptions options)
    : GameDriver(withStandIn(std::move(options))), mStore(std::make_unique<FakePurchaseService>()) {
    mStore->setMessageCenter(&messageCenter());
}

GameOptions ShopGame::withStandIn(GameOptions options) {
    // The capture takes the caller's hook before the assignment replaces it. That hook runs last
    // and may be empty.
    options.prepare = [prepare = options.prepare](GameDriver& game) {
        // The stand-in answers in its place.
        Factories::getInstance().purchaseService = nullptr;
        if (prepare)
            prepare(game);
    };
    return LobbyWalk::skippingGreetings(std::move(options));
}

void ShopGame::openShop() {
    tapAndWait(isShown("btn_shop_compact") ? "btn_shop_compact" : "btn_shop");
    // Kept as a shared pointer, so shop() stays usable after the popup closes, but not before the
    // first openShop().
    mShop = get<PopupShop>(SlotsComponentName::POPUP_SHOP);
}

void ShopGame::turnToTab(int tab) {
    tapAndWait("tab_" + std::to_string(tab));
}

void ShopGame::goBack() {
    tapAndWait("btn_back");
}

void ShopGame::tapAndWait(const std::string& path) {
    tap(path);
    wait(SETTLING_SECONDS);
}

} // namespace vespry
