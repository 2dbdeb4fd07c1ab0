#pragma once

#include "base/Value.h"
#include "core/net/platform/Platform.h"

namespace vespry {

/// Either name stands for this device, whatever platform the game was built for.
inline bool isDeviceService(const Value& service) {
    return service == Platform::IOS || service == Platform::ANDROID;
}

} // namespace vespry
