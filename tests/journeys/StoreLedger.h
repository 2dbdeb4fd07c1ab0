#pragma once

#include "journeys/MonkeyWatch.h"

#include <set>
#include <string>
#include <string_view>

namespace vespry {

class GameDriver;
struct GameOptions;

/// Every order that the store reports paid, from one start of the game to the next, held against what the store and
/// the server have once the game is at rest: each one finished at the store, and delivered by the server once, or kept
/// by it for the account that paid when the game has changed account since. And as it goes: the store finishes no
/// receipt whose order the server does not hold, since such a purchase would be lost for good. (The monkey's receipts
/// are all the store's own, so none of them is refused.)
///
/// Offline there is no server to hold the orders, and the ledger only counts them.
class StoreLedger final : public MonkeyWatch {
public:
    /// Sees the reports of the store of the game that starts with these options, from its first frame on.
    void prepare(GameOptions& options) override;
    /// Empty when the store and the server agree with what was paid.
    std::string differencesAtRest(GameDriver& game) override;

    int paidCount() const { return static_cast<int>(mPaid.size()); }

private:
    /// Order ids.
    std::set<std::string> mPaid;
    /// Of receipts that the store finished while the server did not have their order.
    std::set<std::string> mFinishedUnheld;
    bool mOffline = false;
};

} // namespace vespry
