/*
 * Makes scratch cards load after tokens and power-ups, whose skus they resolve while being read.
 */
#include "slots/rules/ScratchCardDefinitionMng.h"

namespace vespry {

TokenList ScratchCardDefinitionMng::getTokenList() {
    TokenList steps = DefinitionMng::getTokenList();
    // The base list must not be empty here.
    steps.tokens.front()->addDependencyOnBuildable(ScratchCardTokenDefinition::MANAGER);
    steps.tokens.front()->addDependencyOnBuildable(PowerupDefinition::MANAGER);
    return steps;
}

} // namespace vespry
