#pragma once

#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "services/store/LocalStore.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <memory>
#include <string>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The whole game in the lobby, with the local store in front of the server inside the test.
class StoreGame : public GameDriver, public Checkout {
public:
    explicit StoreGame(GameOptions options = {})
        : GameDriver(LobbyWalk::skippingGreetings(std::move(options))), Checkout(static_cast<GameDriver&>(*this)) {
        LobbyWalk::logIn(*this);
        wait(1);
    }

    /// As the shop asks for it.
    std::shared_ptr<CTransaction> buy(const std::string& sku, const std::string& type = "", double coins = 0) {
        return request(sku, type, coins, CTransaction::CURRENCY_REAL_MONEY);
    }
    /// As the power-up info popup asks for the free pack.
    std::shared_ptr<CTransaction> takeFree(const std::string& sku) {
        return request(sku, CTransaction::TYPE_ITEM, 0, CTransaction::CURRENCY_COINS);
    }

    std::int64_t serverCoins() const { return controls().player().coins; }
    int successes() { return tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS); }

private:
    std::shared_ptr<CTransaction> request(const std::string& sku, const std::string& type, double coins,
                                          CTransaction::Currency currency) {
        const auto transaction = create<CTransaction>();
        transaction->productSku = transaction->productID = sku;
        transaction->quantity = 1;
        transaction->currency = currency;
        transaction->type = type;
        transaction->coinsOffset = coins;
        send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, {{"transaction", transaction}});
        return transaction;
    }
};

} // namespace vespry
