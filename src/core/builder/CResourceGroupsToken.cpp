/*
 * Asks the resource manager about each group anew on every call; without groups the step is ready
 * at once.
 */
#include "core/builder/CResourceGroupsToken.h"

#include "core/resources/CResourceMng.h"

#include <algorithm>

namespace vespry {

bool CResourceGroupsToken::externalDependencyReady() {
    return std::ranges::all_of(
        mGroups, [](const std::string& group) { return CResourceMng::getInstance().isGroupLoaded(group); });
}

} // namespace vespry
