#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The platforms whose identity is connected right now, in the order in which they connected.
class ConnectedServices {
public:
    bool contains(std::string_view platform) const { return std::ranges::find(mNames, platform) != mNames.end(); }
    const std::vector<std::string>& names() const { return mNames; }

    void add(std::string_view platform) {
        if (!contains(platform))
            mNames.emplace_back(platform);
    }
    void remove(std::string_view platform) { std::erase(mNames, platform); }

private:
    std::vector<std::string> mNames;
};

} // namespace vespry
