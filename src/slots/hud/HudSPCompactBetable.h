#pragma once

#include "slots/hud/Hud.h"

#include <cstdint>
#include <optional>

namespace vespry {

/// The bar over a real-money machine: the wallet in pounds, the time of day, and the buttons to log out of the service
/// and to open its deposit page.
class HudSPCompactBetable final : public Hud {
public:
    HudSPCompactBetable();

    TokenList getTokenList() override;

protected:
    void extendedUpdate(int dt) override;

private:
    void buildButtons();
    void buildPictures();
    void buildWallet();

    void enableButtons(bool enabled);
    void logOut();
    void openAccount();
    void takeBet();
    void showWallet(bool count);
    void refreshAfterDeposit();
    void refreshClock();

    std::shared_ptr<CButtonExtended> mLogOutButton;
    std::shared_ptr<CButtonExtended> mAccountButton;
    std::shared_ptr<CNumberField> mWallet;
    std::shared_ptr<TextField> mClock;
    std::optional<std::int64_t> mLastClockRefreshMs;
};

} // namespace vespry
