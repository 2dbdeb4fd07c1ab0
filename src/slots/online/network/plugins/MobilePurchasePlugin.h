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
    void onLogout();
    void onConfirmation(const URLEvent& event);
    /// With what the server said of the receipt, or none when it could not be asked.
    void cancel(std::string_view verdict);
    void onValidated(const URLEvent&) { mNextState = STATE_CONFIRM_PURCHASE; }
    /// Calls `onCompleted` when the call is answered, and cancels otherwise: a failed call says nothing of the
    /// receipt, whatever its status, for anything on the way may answer 403 or 404. Only the server's confirmation says
    /// that it will not credit it, and a paid purchase is asked about again until then.
    ///
    /// Both only while the transaction current now is still the one being verified. The purchase service may end a
    /// purchase while its call is on the way, as when a profile brings its credit or at a logout, and hand over the
    /// next receipt: the answer is about the purchase ended, and must not be taken for the next one. The service has
    /// ended that one already, and the store reports its receipt again if the server still has to credit it.
    URLListeners cancellingUnless(void (MobilePurchasePlugin::*onCompleted)(const URLEvent&));

    std::string mValidateServlet;
    std::string mConfirmServlet;
    const GameSettings& mGameSettings;
    std::shared_ptr<CTransaction> mCurrentTransaction;
    /// How many transactions the service has handed over to be verified, and logouts: a call is about the one current
    /// when it was made.
    unsigned mHandOvers = 0;
};

} // namespace vespry
