#pragma once

#include "core/component/CComponentName.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "core/purchases/CTransaction.h"
#include "engine/display/Sprite.h"
#include "services/store/LocalStore.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The whole game in the lobby, with the local store in front of the server inside the test.
class StoreGame : public GameDriver {
public:
    explicit StoreGame(GameOptions options = {}) : GameDriver(LobbyWalk::skippingGreetings(std::move(options))) {
        LobbyWalk::logIn(*this);
        wait(1);
    }

    LocalStore& store() const {
        return dynamic_cast<LocalStore&>(component<AndroidPurchaseService>(CComponentName::PURCHASE_SERVICE).store());
    }

    /// As the shop asks for it.
    std::shared_ptr<CTransaction> buy(const std::string& sku, const std::string& type = "", double coins = 0) {
        const auto transaction = create<CTransaction>();
        transaction->productSku = transaction->productID = sku;
        transaction->quantity = 1;
        transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
        transaction->type = type;
        transaction->coinsOffset = coins;
        send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, {{"transaction", transaction}});
        return transaction;
    }

    /// Whether the purchase lock dims the screen.
    bool isLocked() const {
        const auto lock = find<Sprite>(CComponentName::PURCHASE_SERVICE);
        return lock && lock->numChildren() > 0;
    }

    /// Until the lock has gone, which is when the purchase has ended one way or the other.
    void waitForUnlock() {
        wait(0.2);
        if (!waitUntil([this] { return !isLocked(); }))
            throw std::runtime_error("The purchase lock stays");
        wait(0.2);
    }

    void answerStore(const std::string& button, const std::string& shot = "") {
        waitFor(SimulatedDialogs::NAME);
        wait(1);
        if (!shot.empty())
            saveScreenshot(shot);
        tap(std::string(SimulatedDialogs::NAME) + "/" + button);
    }

    std::int64_t serverCoins() const { return controls().player().coins; }
    int successes() { return tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS); }
};

} // namespace vespry
