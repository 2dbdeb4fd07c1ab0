#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A story that the game can publish: a verb and an object.
class OpenGraphDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::OPENGRAPH_DEF_MNG;
    static constexpr char RULES_FILE[] = "openGraphDefinitions";

    const std::string& getAction() const { return mAction; }
    const std::string& getObject() const { return mObject; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    std::string mAction;
    std::string mObject;
};

using OpenGraphDefinitionMng = DefinitionMng<OpenGraphDefinition>;

} // namespace vespry
