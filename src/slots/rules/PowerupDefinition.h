#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// One kind of power-up: an effect that lasts for a number of spins.
class PowerupDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::POWERUP_DEF_MNG;
    static constexpr char RULES_FILE[] = "powerupDefinitions";

    bool getIsPowerDown() const { return mIsPowerDown; }
    /// How many spins it lasts.
    int getCooldown() const { return mCooldown; }
    const std::string& getEffect() const { return mEffect; }
    const std::string& getIconId() const { return mIcon; }
    /// The name of a text id; the text takes the "factor" parameter.
    const std::string& getName() const { return mName; }
    /// The name of a text id.
    const std::string& getDescription() const { return mDescription; }

    const std::optional<std::string>& getParamValue(std::string_view key) const { return mParams.get(key); }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    bool mIsPowerDown = false;
    int mCooldown = 0;
    std::string mEffect;
    OrderedMap<std::optional<std::string>> mParams;
    std::string mIcon;
    std::string mName;
    std::string mDescription;
};

} // namespace vespry
