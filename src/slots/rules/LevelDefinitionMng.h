#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/LevelDefinition.h"

namespace vespry {

/// The ladder of player levels.
class LevelDefinitionMng : public DefinitionMng<LevelDefinition> {
public:
    Ptr getDefByNumericLevel(int level) const;
    /// The level that the experience falls in; the lowest one for NaN or too little. Null only without levels.
    Ptr getDefByXP(double xp) const;
};

} // namespace vespry
