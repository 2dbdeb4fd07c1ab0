#pragma once

#include "core/net/servlet/AccountCall.h"
#include "core/net/servlet/ServerCommand.h"
#include "core/purchases/CTransaction.h"

#include <string>
#include <utility>

namespace vespry {

/// Shows the game server the store's receipt of a purchase.
struct ReceiptCommand : ServerCommand {
    ReceiptCommand(std::string servlet, const CTransaction& transaction, const GameSettings& account,
                   URLListeners listeners = {})
        : ServerCommand(std::move(servlet),
                        withAccount(account, {{"productId", transaction.productID},
                                              {"receiptData", transaction.receipt},
                                              {"signature", transaction.signature}}),
                        std::move(listeners)) {}
};

struct ValidatePurchaseCommand final : ReceiptCommand {
    using ReceiptCommand::ReceiptCommand;
};

/// Gives {status: ACCEPTED} when the purchase is accepted, {status: KEPT_FOR_ANOTHER_ACCOUNT} when another account
/// of the game confirmed it first and has not had it yet, {status: ALREADY_CREDITED} when the server credited it
/// before, which a store reports again when the game ended before it was told, and {status: REFUSED} for a receipt
/// that the store did not sign or that sells nothing. Any other answer says nothing of the receipt.
struct ConfirmPurchaseCommand final : ReceiptCommand {
    using ReceiptCommand::ReceiptCommand;

    static constexpr int ACCEPTED = 0;
    static constexpr int KEPT_FOR_ANOTHER_ACCOUNT = 1;
    static constexpr int ALREADY_CREDITED = 2;
    static constexpr int REFUSED = 3;
};

} // namespace vespry
