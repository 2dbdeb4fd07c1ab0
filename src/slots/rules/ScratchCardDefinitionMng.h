#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/ScratchCardDefinition.h"

namespace vespry {

/// The kinds of scratch card. They refer to tokens and power-ups, so they are read after those.
class ScratchCardDefinitionMng : public DefinitionMng<ScratchCardDefinition> {
public:
    TokenList getTokenList() override;

    List getDefsSortBySKU(const Groups& groups = getDefaultGroups()) const {
        return sortedByNumericSku(getDefs(groups));
    }
};

} // namespace vespry
