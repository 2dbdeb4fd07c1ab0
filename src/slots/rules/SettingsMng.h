#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/SettingsDef.h"

namespace vespry {

/// The manager of the one settings definition. (`Settings` are the program's options.)
class SettingsMng : public DefinitionMng<SettingsDef> {
public:
    Ptr get() const { return getDefBySku(SettingsDef::SKU); }
};

} // namespace vespry
