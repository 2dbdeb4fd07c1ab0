#pragma once

#include "base/Singleton.h"

#include <optional>
#include <string>

namespace vespry {

/// The real-money service's last wallet answer: its facade keeps it here, and the player's profile reads the balance.
class BetableWallet : public Singleton<BetableWallet> {
public:
    /// In the economy that the game is configured for; 0 without a wallet.
    double balance() const;

    /// The answer as JSON.
    std::optional<std::string> text;

private:
    friend class Singleton<BetableWallet>;
    BetableWallet() = default;
};

} // namespace vespry
