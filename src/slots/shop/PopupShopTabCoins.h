#pragma once

#include "slots/shop/PopupShopTab.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CoinDefinition;
class CPurchaseNotificationData;

/// The shop's coin packages, three to a row, each with its coins, its free extras, its price and a Buy button that
/// starts a real-money purchase. When one is confirmed while the tab shows, coins stream from it to the counter.
class PopupShopTabCoins final : public PopupShopTab {
public:
    static constexpr int BUILD_STEP_INIT = 0;
    static constexpr int BUILD_STEP_CREATE_ITEMS = 1;
    static constexpr int NUM_COLUMNS = 3;
    /// Packages from this price on are left out, outside a browser.
    static constexpr double HIDDEN_FROM_DOLLARS = 100;

    PopupShopTabCoins();

    void build(int step);
    void requestPrices();
    void dispose() override;

    /// In the order shown.
    const std::vector<std::shared_ptr<const CoinDefinition>>& packages() const { return mPackages; }

private:
    void takePackages();
    void createItems();
    std::shared_ptr<Sprite> createItem(const CoinDefinition& package);
    void addPrice(Sprite& item, const CoinDefinition& package);
    void addFlag(Sprite& item, const CoinDefinition& package);

    void buy(const CoinDefinition& package);
    void onPurchase(const CPurchaseNotificationData& data);

    std::unique_ptr<CLayoutComposer> mComposer;
    std::unique_ptr<CLayoutComposer> mItemComposer;
    std::unique_ptr<CLayoutComposer> mButtonsComposer;
    std::vector<std::shared_ptr<const CoinDefinition>> mPackages;
    std::shared_ptr<Sprite> mItemsContainer;
    /// By the package's sku.
    std::map<std::string, std::shared_ptr<CButtonExtended>> mBuyButtons;
};

} // namespace vespry
