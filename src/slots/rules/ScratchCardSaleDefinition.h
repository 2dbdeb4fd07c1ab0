#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A pack of paid scratch cards in the shop.
class ScratchCardSaleDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::SCRATCH_CARD_SALE_DEF_MNG;
    static constexpr char RULES_FILE[] = "scratchCardSaleDefinitions";

    /// The pack of a single card.
    static constexpr char CARD_SALE_SKU_PAID[] = "scratchCard_1";

    double getDollars() const { return mDollars; }
    int getAmount() const { return mAmount; }
    /// The name of the text id that follows the amount.
    const std::string& getName() const { return mName; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mDollars = 0;
    int mAmount = 1;
    std::string mName;
};

} // namespace vespry
