/*
 * Holds a bundle's prices, texts and contents. doFromXml fills the item map and the item count
 * from the same list, so the two have to be updated together.
 */
#pragma once

#include "base/Numbers.h"
#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A bundle of other products. Unlike the other kinds, it is read afresh by an override.
class PromotionPackDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::PROMOTION_PACK_DEF_MNG;
    static constexpr char RULES_FILE[] = "packDefinitions";

    double getPriceDollars() const { return mDollars; }
    double getPriceDollarsOld() const { return mDollarsOld; }
    int getPriceFBC() const { return mFBCredits; }
    const std::string& getTitle() const { return mTitle; }
    const std::string& getDesc() const { return mDesc; }
    /// Counts by product sku.
    const OrderedMap<int>& getItems() const { return mItems; }
    // Taken from the list as written, so it can exceed the number of distinct skus in getItems.
    int getItemsLength() const { return mItemsLength; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    // Marks a missing price, which keeps it distinct from a price of 0; callers have to test for
    // it before they calculate with either dollar price.
    double mDollars = NOT_A_NUMBER;
    double mDollarsOld = NOT_A_NUMBER;
    // Has no such marker: a pack without credits reads as 0.
    int mFBCredits = 0;
    std::string mTitle;
    std::string mDesc;
    OrderedMap<int> mItems;
    int mItemsLength = 0;
};

using PromotionPackDefMng = DefinitionMng<PromotionPackDefinition>;

} // namespace vespry
