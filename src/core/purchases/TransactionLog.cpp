/*
 * Turns a transaction into a map keyed by field name, so that it can be written to the debug log.
 */
#include "core/purchases/TransactionLog.h"

#include "core/purchases/CTransaction.h"

namespace vespry {

Value transactionForLog(const CTransaction& transaction) {
    // The currency is stored as its enum number, so real money appears as 2, and `dollars` stays
    // not-a-number until it is set.
    return ValueMap{{"id", transaction.id},
                    {"productSku", transaction.productSku},
                    {"productID", transaction.productID},
                    {"productDetails", transaction.productDetails},
                    {"quantity", transaction.quantity},
                    {"currency", static_cast<int>(transaction.currency)},
                    {"dollars", transaction.dollars},
                    {"itemId", transaction.itemId},
                    {"type", transaction.type},
                    {"coinsOffset", transaction.coinsOffset},
                    {"gameCurrencyOffset", transaction.gameCurrencyOffset}};
}

} // namespace vespry
