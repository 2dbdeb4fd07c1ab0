#pragma once

#include "core/notification/NotifyReceiver.h"
#include "support/game/GameDriver.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CTransaction;
class PopupShop;

/// Stands in for the purchase service: it keeps every purchase that it is asked for, as the service does while a
/// purchase is queued or served, until the test settles it.
class FakePurchaseService : public NotifyReceiver {
public:
    FakePurchaseService();

    std::string getName() const override { return "FakePurchaseService"; }

    const std::deque<std::shared_ptr<CTransaction>>& queue() const { return mQueue; }
    /// Every sku that prices were asked for, in the order asked.
    const std::vector<std::string>& askedPrices() const { return mAskedPrices; }

    /// The oldest purchase succeeds. `sku`, when given, is what the server says was bought, as for a power-up pack
    /// the variant drawn.
    void confirm(const std::string& sku = {});
    /// The oldest purchase ends without success.
    void cancel();
    /// As the store does: every price as the `localizedPrice` of its sku.
    void answerPrices(const std::string& localizedPrice);

private:
    std::deque<std::shared_ptr<CTransaction>> mQueue;
    std::vector<std::string> mAskedPrices;
};

/// The whole game, past the lobby's greetings, with the stand-in in the place of the purchase service.
class ShopGame : public GameDriver {
public:
    explicit ShopGame(GameOptions options = {});

    FakePurchaseService& store() { return *mStore; }
    /// The shop that was opened last, open or not.
    PopupShop& shop() const { return *mShop; }

    /// By the HUD's button, on the lobby or a machine, and waits until it has opened.
    void openShop();
    void turnToTab(int tab);
    void goBack();
    /// Long enough for any slide or fade.
    void tapAndWait(const std::string& path);

private:
    static GameOptions withStandIn(GameOptions options);

    std::unique_ptr<FakePurchaseService> mStore;
    std::shared_ptr<PopupShop> mShop;
};

} // namespace vespry
