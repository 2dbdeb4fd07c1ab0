#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

struct XmlNode;

/// Decides which power-up comes next when there is no server to ask, by cycling through a list of the spins file.
class PowerupsSystem {
public:
    /// Reads the local spins file, unless the game talks to the server.
    void init();
    /// Adds the `Powerups` lists of a spins document.
    void read(const XmlNode& spins);

    /// Empty when there is no such list. All lists share one position.
    std::string getNextPowerup(std::string_view listType);

private:
    int mCurrentPowerupIndex = -1;
    OrderedMap<std::vector<std::string>> mPowerups;
};

} // namespace vespry
