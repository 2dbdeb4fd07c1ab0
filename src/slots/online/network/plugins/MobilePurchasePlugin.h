#pragma once

#include "core/net/http/URLNetworkCommand.h"
#include "slots/online/network/plugins/StatePlugin.h"

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class CTransaction;
class GameSettings;

/// Has the game server verify and then confirm the store's receipt of a purchase. On acceptance the connector starts
/// polling for the credit; any failure cancels the purchase, saying whether the server refused the receipt or had
/// credited it before.
class MobilePurchasePlugin final : public StatePlugin {
public:
    MobilePurchasePlugin(std::string validateServlet, std::string confirmServlet, const GameSettings& gameSettings);

    std::string getName() const override { return "MobilePurchasePlugin"; }
    bool needLogin() const override { return true; }

private:
    enum State { STATE_IDLE, STATE_VALIDATE_RECEIPT, STATE_CONFIRM_PURCHASE };

    void changeState(int state) override;
    void onStoreSuccess(const CNotificationData& data);
    void onConfirmation(const URLEvent& event);
    /// With what the server said of the receipt, or none when it could not be asked.
    void cancel(std::string_view verdict);
    URLListeners cancellingUnless(URLListener onCompleted);
    /// Calls the listener only while the transaction current now is still the one being verified.
    URLListener whileCurrent(URLListener listener);

    std::string mValidateServlet;
    std::string mConfirmServlet;
    const GameSettings& mGameSettings;
    std::shared_ptr<CTransaction> mCurrentTransaction;
};

} // namespace vespry
