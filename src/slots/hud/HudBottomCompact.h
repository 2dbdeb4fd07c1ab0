#pragma once

#include "slots/hud/CoinHud.h"

namespace vespry {

class PopupPowerupInfo;

/// The bar at the bottom of the lobby, with the buttons for preferences, leaderboard, profile, shop and friends. Its
/// numbers change at once, and it hides under full-screen popups.
class HudBottomCompact final : public CoinHud {
public:
    HudBottomCompact();

    TokenList getTokenList() override;

protected:
    void extendedBegin() override;

private:
    void buildLeftSide();
    void buildButtons();
    void buildSocial();
    void buildPowerupInfo();

    void open(const std::shared_ptr<CPopup>& popup);
    void openProfile();
    void openSocial();

    std::shared_ptr<CButtonExtended> mPreferencesButton;
    std::shared_ptr<CButtonExtended> mLeaderboardButton;
    std::shared_ptr<CPopup> mPreferences;
    std::shared_ptr<CTabbedPopup> mSocial;
    std::shared_ptr<CPopup> mSocialConnect;
    std::shared_ptr<CTabbedPopup> mProfile;
    std::shared_ptr<PopupPowerupInfo> mPowerupInfo;
};

} // namespace vespry
