#pragma once

#include "base/Numbers.h"
#include "base/Object.h"

#include <string>

namespace vespry {

/// One purchase on its way from the screen that offers it, through the store and the game server, to the player's
/// profile. All of them fill in the same record. A text that is not known is empty.
class CTransaction : public Object {
public:
    enum Currency { CURRENCY_COINS, CURRENCY_GAME_CURRENCY, CURRENCY_REAL_MONEY };

    /// A power-up pack or a scratch-card pack.
    static constexpr char TYPE_ITEM[] = "item";
    /// The early unlock of a machine.
    static constexpr char TYPE_MACHINE[] = "machine";
    /// A promotion pack.
    static constexpr char TYPE_PACK[] = "pack";

    /// The store's order id.
    std::string id;
    /// The sku to credit; the server's confirmation may replace it.
    std::string productSku;
    /// The sku as it was offered.
    std::string productID;
    /// A description for tracking.
    std::string productDetails;
    int quantity = 0;
    /// Only real money goes through the store.
    Currency currency = CURRENCY_COINS;
    double dollars = NOT_A_NUMBER;
    std::string receipt;
    /// The store's own product id, on a restored purchase.
    std::string itemId;
    std::string signature;
    /// Coin packages have none.
    std::string type;
    double coinsOffset = 0;
    double gameCurrencyOffset = 0;
    /// The server paid it with an earlier answer, as a profile pays every order owed: the balance of that answer holds
    /// it, so it is announced and not credited again.
    bool isInBalance = false;
};

} // namespace vespry
