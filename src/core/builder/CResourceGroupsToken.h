#pragma once

#include "core/builder/CResourceToken.h"

#include <string>
#include <utility>
#include <vector>

namespace vespry {

/// A build step that waits until the given resource groups are loaded.
class CResourceGroupsToken : public CResourceToken {
public:
    using Groups = std::vector<std::string>;

    explicit CResourceGroupsToken(Groups groups, int stepNumber = 0)
        : CResourceToken(stepNumber), mGroups(std::move(groups)) {}

    bool externalDependencyReady() override;

private:
    Groups mGroups;
};

} // namespace vespry
