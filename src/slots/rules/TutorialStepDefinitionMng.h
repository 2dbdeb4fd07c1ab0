#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/TutorialStepDefinition.h"

namespace vespry {

/// The steps of all tutorials; `getDefs` with a tutorial's name gives its own.
class TutorialStepDefinitionMng : public DefinitionMng<TutorialStepDefinition> {
public:
    TutorialStepDefinitionMng()
        : DefinitionMng({TutorialStepDefinition::RULES_FILE, "tutorial_lobby_new", "tutorial_lobby_2_new"}) {}
};

} // namespace vespry
