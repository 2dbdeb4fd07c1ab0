#pragma once

#include "slots/shop/PopupShopTab.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class FreeSticker;
class PowerupDefinition;
class PowerupInventory;
class PowerupPackDefinition;

/// The shop's power-up packs in one row, the free one among them once its countdown has run out, and below them the
/// player's power-ups. A pack bought while this tab shows sends its power-ups flying into their slots.
class PopupShopTabPowerups final : public PopupShopTab {
public:
    static constexpr int BUILD_STEP_INIT = 0;
    static constexpr int BUILD_STEP_CREATE_POWERUP_PACKS = 1;
    static constexpr int BUILD_STEP_CREATE_INVENTORY = 2;
    static constexpr double HIGHLIGHT_SCALE = 2;

    PopupShopTabPowerups();
    ~PopupShopTabPowerups() override;

    void build(int step);
    void requestPrices();
    /// The inventory, then the packs' buttons.
    void updateContent();
    /// The free pack's countdown, every frame while the tab shows.
    void updateButtonCountdowns();
    void dispose() override;

private:
    void createPowerupPacks();
    std::shared_ptr<Sprite> createPack(const PowerupPackDefinition& pack, int index);
    void createInventory();

    void updatePackButtons();
    void updateFreeCollectButton(int index);

    void onBuyClick(int index);
    void onPurchase(const CPurchaseNotificationData& data);
    /// The middle of the cell whose pack was bought, in the tab's space.
    Point flightStart(const CTransaction& transaction) const;
    void onHighlight();

    std::vector<std::shared_ptr<const PowerupPackDefinition>> mPackDefs;
    std::vector<std::shared_ptr<const PowerupDefinition>> mPowerupDefs;
    std::unique_ptr<CLayoutComposer> mComposer;
    std::unique_ptr<CLayoutComposer> mComposerAux;
    std::unique_ptr<CLayoutComposer> mComposerButtons;
    /// By the pack's index.
    std::vector<std::shared_ptr<CButtonExtended>> mPacksButtons;
    /// By the pack's index; null for a pack without a sticker.
    std::vector<std::shared_ptr<FreeSticker>> mStickers;
    std::shared_ptr<CButtonExtended> mBoughtPackButton;
    std::unique_ptr<PowerupInventory> mInventory;
    std::shared_ptr<CButtonExtended> mInfoButton;
};

} // namespace vespry
