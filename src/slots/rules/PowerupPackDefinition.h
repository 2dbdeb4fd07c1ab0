#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>
#include <vector>

namespace vespry {

/// A pack of power-ups in the shop. Each purchase gives one of its variants; the pack without a price is the free one.
class PowerupPackDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::POWERUP_PACK_DEF_MNG;
    static constexpr char RULES_FILE[] = "powerupPackDefinitions";

    const std::string& getName() const { return mName; }
    const std::string& getBackground() const { return mBackground; }
    const std::string& getImage() const { return mImage; }
    /// The free extras included.
    int getAmount() const { return mAmount; }
    int getFreeAmount() const { return mFreeAmount; }
    double getPrice() const { return mPrice; }
    int getCooldownMinutes() const { return mCooldownMinutes; }
    /// The variants' numbers; one that is listed twice comes twice as often.
    const std::vector<std::string>& getSequence() const { return mSequence; }

    /// The sku of a `PowerupPackItemDefinition`, drawn from the sequence.
    std::string getRandomPackItem() const;

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    std::string mName;
    std::string mBackground;
    std::string mImage;
    int mAmount = 0;
    int mFreeAmount = 0;
    double mPrice = 0;
    int mCooldownMinutes = 0;
    std::vector<std::string> mSequence;
};

} // namespace vespry
