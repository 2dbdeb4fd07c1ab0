#pragma once

#include "slots/hud/CoinHud.h"

namespace vespry {

/// The bar over a machine of the coin game. Its numbers count to their new values; its buttons, back and shop, are off
/// while the machine plays, and it fades away for a mini-game.
class HudSPCompact final : public CoinHud {
public:
    HudSPCompact();

    TokenList getTokenList() override;

private:
    void buildButtons();
    void enableButtons(bool enabled);
    void fadeTo(double alpha);
    void onSpinEnd(const CNotificationData& data);

    std::shared_ptr<CButtonExtended> mBackButton;
    std::shared_ptr<CButtonExtended> mShopButton;
};

} // namespace vespry
