#pragma once

#include "platform/Runtime.h"

#include <optional>
#include <string>
#include <string_view>

/// The encrypted store of the device's account keys.
namespace vespry::KeychainImpl {

inline std::optional<std::string> get(std::string_view key) {
    return Runtime::current().keyStore().get(key);
}

inline void insertOrUpdate(std::string_view key, std::string_view value) {
    Runtime::current().keyStore().set(key, value);
}

inline void remove(std::string_view key) {
    Runtime::current().keyStore().remove(key);
}

} // namespace vespry::KeychainImpl
