/*
 * Asks the shared resource manager on each call and keeps no answer.
 */
#include "core/builder/CResourceToken.h"

#include "core/resources/CResourceMng.h"

namespace vespry {

bool CResourceToken::externalDependencyReady() {
    return !CResourceMng::getInstance().isLoading();
}

} // namespace vespry
