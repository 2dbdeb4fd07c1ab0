#include "slots/online/network/plugins/MobilePurchasePlugin.h"

#include "core/net/servlet/PurchaseCommands.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CPurchaseService.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

/// What the server answers when it has looked at the receipt itself and will not have it: a forgery, or a product
/// that it does not sell. Other failures say nothing of the receipt.
constexpr std::array RECEIPT_REFUSALS = {403, 404};

} // namespace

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
    const auto onFailure = [this](const URLEvent& event) {
        const bool isRefused = std::ranges::count(RECEIPT_REFUSALS, event.getHTTPStatus()) > 0;
        cancel(isRefused ? CPurchaseService::REFUSED : "");
    };
    return {std::move(onCompleted), onFailure, onFailure};
}

void MobilePurchasePlugin::onConfirmation(const URLEvent& event) {
    const Value& status = event.getResponse()["status"];
    if (status.toText() == std::to_string(ConfirmPurchaseCommand::ACCEPTED)) {
        jumpTo(STATE_IDLE);
        send(SERVER_ON_RESPONSE, {{"cmd", "purchaseCreditsStatus"}});
    } else if (status.toText() == std::to_string(ConfirmPurchaseCommand::ALREADY_CREDITED)) {
        cancel(CPurchaseService::CREDITED_BEFORE);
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
