#pragma once

#include <string>

namespace vespry {

/// Where the game's files come from.
struct LoaderSettings {
    /// Sent with the request for the lookup table.
    std::string gameVersion = {};
    std::string buildPlatform = {};
    std::string assetsTableUrl = {};
    /// What every path that the table does not resolve is appended to.
    std::string assetsBaseUrl = {};
    bool requestAssetsLut = false;
    /// Look every asset up in the table, not only those marked for it.
    bool useAssetsLutByDefault = false;
};

} // namespace vespry
