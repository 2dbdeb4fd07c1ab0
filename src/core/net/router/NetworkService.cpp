/*
 * Looks up platform settings for the services through the network they share.
 */
#include "core/net/router/NetworkService.h"

#include "core/net/router/Network.h"

namespace vespry {

PlatformSettings& NetworkService::getPlatform(std::string_view name) const {
    return mNetwork.platforms().require(name);
}

} // namespace vespry
