#pragma once

#include "platform/net/HttpMessage.h"

#include <string>

namespace vespry {

/// The headers by which the game server knows the build that is calling.
inline HttpHeaders clientHeaders(const std::string& version, const std::string& buildPlatform) {
    return {{"Version", version}, {"Platform", buildPlatform}};
}

} // namespace vespry
