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

    std::int64_t serverCoins() const { return controls().player().coins; }
    int successes() { return tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS); }
};

} // namespace vespry
