#pragma once

#include "core/builder/CBuildToken.h"
#include "core/definitions/CRulesFacade.h"

namespace vespry {

/// A build step that waits until every enabled rules manager is built.
class RulesLoadedToken : public CBuildToken {
public:
    bool externalDependencyReady() override { return !CRulesFacade::getInstance().isLoading(); }
};

} // namespace vespry
