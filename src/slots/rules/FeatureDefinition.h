/*
 * Holds a feature's on/off state and its parameters by key, as read from the rules.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// A named switch with parameters.
class FeatureDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::FEATURE_DEF_MNG;
    static constexpr char RULES_FILE[] = "featureDefinitions";

    bool getEnabled() const { return mEnabled; }

    // The optional can be empty, so test it before reading.
    const std::optional<std::string>& getParam(std::string_view key) const { return mParams.get(key); }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    // A feature stays off until its entry enables it.
    bool mEnabled = false;
    // The values are optional, so a key can be present without one.
    OrderedMap<std::optional<std::string>> mParams;
};

using FeatureDefinitionMng = DefinitionMng<FeatureDefinition>;

} // namespace vespry
