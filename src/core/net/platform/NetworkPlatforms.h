#pragma once

#include "base/OrderedMap.h"
#include "core/net/platform/GameSettings.h"

#include <memory>
#include <string_view>

namespace vespry {

/// The settings of every online platform, by platform name.
class NetworkPlatforms {
public:
    /// Replaces earlier settings of the same platform.
    void add(std::shared_ptr<PlatformSettings> settings);
    bool has(std::string_view name) const { return mSettings.contains(name); }
    /// Null when there are none.
    PlatformSettings* get(std::string_view name) const { return mSettings.get(name).get(); }

    /// These two throw when there are none.
    PlatformSettings& require(std::string_view name) const;
    GameSettings& game() const;

private:
    OrderedMap<std::shared_ptr<PlatformSettings>> mSettings;
};

} // namespace vespry
