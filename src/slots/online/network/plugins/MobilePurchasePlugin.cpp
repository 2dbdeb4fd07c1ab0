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
    const auto onFailure = [this](const URLEvent&) { cancel(); };
    return {std::move(onCompleted), onFailure, onFailure};
}

void MobilePurchasePlugin::onConfirmation(const URLEvent& event) {
    const std::string status = event.getResponse()["status"].toText();
    if (status != std::to_string(ConfirmPurchaseCommand::ACCEPTED)) {
        cancel(status == std::to_string(ConfirmPurchaseCommand::ALREADY_CREDITED));
        return;
    }
    jumpTo(STATE_IDLE);
    send(SERVER_ON_RESPONSE, {{"cmd", "purchaseCreditsStatus"}});
}

void MobilePurchasePlugin::cancel(bool isCreditedBefore) {
    // Idle at once: the purchase service may hand over its next receipt before the next update.
    jumpTo(STATE_IDLE);
    send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, {{CPurchaseService::CREDITED_BEFORE, isCreditedBefore}});
}

} // namespace vespry
