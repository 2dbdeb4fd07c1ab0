#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/StoreProductDefinition.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A coin package of the shop.
class CoinDefinition : public StoreProductDefinition {
public:
    static constexpr auto& MANAGER = SlotsComponentName::COIN_DEF_MNG;
    static constexpr char RULES_FILE[] = "coinsDefinitions";

    double getCoins() const { return mCoins; }
    /// Credited on top.
    double getFreeCoins() const { return mFreeCoins; }
    /// Whether this is the best-value package.
    bool getValue() const { return mValue; }
    /// The name of the best-value label's text id.
    const std::string& getValueText() const { return mValueText; }
    int getDiscountPercent() const { return mDiscountPercent; }
    double getOldPrice() const { return mOldPrice; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mCoins = 0;
    double mFreeCoins = 0;
    bool mValue = false;
    std::string mValueText;
    int mDiscountPercent = 0;
    double mOldPrice = 0;
};

} // namespace vespry
