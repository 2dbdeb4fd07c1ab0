#include "slots/online/network/plugins/MobilePurchasePlugin.h"

#include "core/net/servlet/PurchaseCommands.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CPurchaseService.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;

MobilePurchasePlugin::MobilePurchasePlugin(std::string validateServlet, std::string confirmServlet,
                                           const GameSettings& gameSettings)
    : StatePlugin(STATE_IDLE),
      mValidateServlet(std::move(validateServlet)),
      mConfirmServlet(std::move(confirmServlet)),
      mGameSettings(gameSettings) {
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_IOS, &MobilePurchasePlugin::onStoreSuccess);
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID, &MobilePurchasePlugin::onStoreSuccess);
}

void MobilePurchasePlugin::onStoreSuccess(const CNotificationData& data) {
    if (auto transaction = data["transaction"].as<CTransaction>()) {
        mCurrentTransaction = std::move(transaction);
        mNextState = STATE_VALIDATE_RECEIPT;
    }
}

void MobilePurchasePlugin::changeState(int state) {
    if (state == STATE_VALIDATE_RECEIPT) {
        queue<ValidatePurchaseCommand>(mValidateServlet, *mCurrentTransaction, mGameSettings,
                                       cancellingUnless(choosing(STATE_CONFIRM_PURCHASE)));
    } else if (state == STATE_CONFIRM_PURCHASE) {
        queue<ConfirmPurchaseCommand>(mConfirmServlet, *mCurrentTransaction, mGameSettings,
                                      cancellingUnless([this](const URLEvent& event) { onConfirmation(event); }));
    }
}

URLListeners MobilePurchasePlugin::cancellingUnless(URLListener onCompleted) {
    // A failed call says nothing of the receipt, whatever its status: anything on the way may answer 403 or 404. Only
    // the server's confirmation says that it will not credit it, and a paid purchase is asked about again until then.
    const auto onFailure = [this](const URLEvent&) { cancel(""); };
    return {std::move(onCompleted), onFailure, onFailure};
}

void MobilePurchasePlugin::onConfirmation(const URLEvent& event) {
    const Value& status = event.getResponse()["status"];
    if (status.toText() == std::to_string(ConfirmPurchaseCommand::ACCEPTED)) {
        jumpTo(STATE_IDLE);
        send(SERVER_ON_RESPONSE, {{"cmd", "purchaseCreditsStatus"}});
    } else if (status.toText() == std::to_string(ConfirmPurchaseCommand::ALREADY_CREDITED)) {
        cancel(CPurchaseService::CREDITED_BEFORE);
    } else if (status.toText() == std::to_string(ConfirmPurchaseCommand::KEPT_FOR_ANOTHER_ACCOUNT)) {
        cancel(CPurchaseService::KEPT_FOR_ANOTHER_ACCOUNT);
    } else {
        // A reply cut short says nothing of the receipt.
        cancel(status.isNone() ? "" : CPurchaseService::REFUSED);
    }
}

void MobilePurchasePlugin::cancel(std::string_view verdict) {
    // Idle at once: the purchase service may hand over its next receipt before the next update.
    jumpTo(STATE_IDLE);
    if (verdict.empty())
        send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
    else
        send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::RECEIPT_VERDICT, std::string(verdict)}});
}

} // namespace vespry
