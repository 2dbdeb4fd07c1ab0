#pragma once

#include "core/purchases/CPurchaseService.h"

namespace vespry {

/// The purchase service where there is no store: every purchase goes to the game server a second after it starts.
/// Only a server that takes no receipt, the one of offline play, can credit a real-money one; the game's server
/// needs a store's receipt, so there such a purchase ends as cancelled rather than as an unpaid request.
class CPurchaseServiceDummy final : public CPurchaseService {
public:
    static constexpr double CONFIRM_DELAY_SECONDS = 1;

    CPurchaseServiceDummy(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon);

protected:
    void beginPurchase() override;
    void endPurchase(Ending) override {}
    void beginInGamePurchase() override;

private:
    void confirmLater(bool isPaid);
};

} // namespace vespry
