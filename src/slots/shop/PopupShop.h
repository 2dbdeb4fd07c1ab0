#pragma once

#include "core/popup/CTabbedPopup.h"
#include "slots/flow/PopupTabs.h"

#include <array>
#include <memory>

namespace vespry {

class CNumberField;
class PopupShopTabCoins;
class PopupShopTabPowerups;
class PopupShopTabScratchcards;

/// The shop, full screen: coin packages, power-up packs and scratch cards, one tab each, with the player's coins in
/// the header. It keeps no balance: its tabs hand purchases to the purchase service, and the profile credits them and
/// asks every HUD, this one included, to show the new figures. Each HUD makes one and keeps it as long as it lives.
class PopupShop final : public CTabbedPopup {
public:
    static constexpr int TAB_COINS = ShopTab::COINS;
    /// The tab shown after building.
    static constexpr int TAB_POWERUPS = ShopTab::POWERUPS;
    /// Only while scratch cards are on.
    static constexpr int TAB_SCRATCHCARDS = ShopTab::SCRATCHCARDS;
    static constexpr int TAB_COUNT = ShopTab::COUNT;
    static constexpr std::array<const char*, TAB_COUNT> TAB_NAMES = {"coins", "powerups", "scratchcards"};

    PopupShop();

    void build();

    /// Where the counter's left edge is, half way up, on the stage: the tabs fly their rewards there.
    Point getCoinsCounterPosition() const;

protected:
    void extendedBuildGraphics(const std::string& bgAsset, const std::string& gradientAsset) override;
    void extendedOpenPreAnimation() override;
    void extendedOpenPostAnimation() override;
    void extendedUpdate(int dt) override;
    void extendedClosePreAnimation() override;
    void extendedDestroy() override;

private:
    void buildCoinsCounter();
    /// Without a payload the counter jumps.
    void showCoins(const CNotificationData* data);
    void trackOpening();

    std::shared_ptr<PopupShopTabCoins> mCoinsTab;
    std::shared_ptr<PopupShopTabPowerups> mPowerupsTab;
    /// Null while scratch cards are off.
    std::shared_ptr<PopupShopTabScratchcards> mScratchcardsTab;
    std::shared_ptr<CNumberField> mCoinsNF;
};

} // namespace vespry
