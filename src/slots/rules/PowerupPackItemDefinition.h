#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string_view>

namespace vespry {

/// The contents of one variant of a power-up pack, or of a power-up gift.
class PowerupPackItemDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::POWERUP_PACK_ITEM_DEF_MNG;
    static constexpr char RULES_FILE[] = "powerupPackItemDefinitions";

    /// Counts by power-up sku.
    const OrderedMap<int>& getPowerups() const { return mPowerups; }

    int getAmount(std::string_view powerupSku) const { return mPowerups.get(powerupSku); }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    OrderedMap<int> mPowerups;
};

using PowerupPackItemDefinitionMng = DefinitionMng<PowerupPackItemDefinition>;

} // namespace vespry
