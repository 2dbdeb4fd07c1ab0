#pragma once

#include "base/OrderedMap.h"
#include "core/popup/CPopup.h"

#include <memory>
#include <string>

namespace vespry {

class CPurchaseNotificationData;
class PowerupDefinition;

/// Lists every power-up with its icon, name and effect. Where the game has no shop of its own, it also shows how many
/// the player owns and hands out the free pack, whose power-ups then fly into the list.
class PopupPowerupInfo final : public CPopup {
public:
    static constexpr int NUM_ROWS = 4;
    static constexpr int NUM_COLS = 2;
    static constexpr double ANIM_SCALE_LEN = 0.2;
    static constexpr double ANIM_TRANSLATION_LEN = 0.8;

    PopupPowerupInfo();

    void build();

protected:
    void extendedOpenPreAnimation() override { refreshFreeButton(); }
    void extendedUpdate(int) override { refreshFreeButton(); }

private:
    struct Entry {
        std::shared_ptr<Image> icon;
        /// Only with the free pack.
        std::shared_ptr<TextField> amount;
    };

    void buildGrid(const CLayoutComposer& page);
    std::shared_ptr<Sprite> createItem(CLayoutComposer& composer, const PowerupDefinition& powerup);
    void buildFreePack(CLayoutComposer& page);
    void refreshFreeButton();
    void showAmount(const std::string& sku);

    void collect();
    void onPurchase(const CPurchaseNotificationData& data);
    void flyIn(const std::string& sku);

    /// By the power-up's sku.
    OrderedMap<Entry> mEntries;
    /// Null without the free pack.
    std::shared_ptr<CButtonExtended> mFreeButton;
};

} // namespace vespry
