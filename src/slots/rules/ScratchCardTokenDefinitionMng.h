#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/ScratchCardTokenDefinition.h"

namespace vespry {

/// The symbols of both kinds of scratch card.
class ScratchCardTokenDefinitionMng : public DefinitionMng<ScratchCardTokenDefinition> {
public:
    List getDefsTyped() const { return getDefs(); }
};

} // namespace vespry
