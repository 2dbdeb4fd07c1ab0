#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The scripts of the web page that hosts a browser build. A desktop has no such page.
class HostPage {
public:
    using Function = std::function<void(const std::optional<std::string>&, const std::optional<std::string>&)>;

    virtual ~HostPage() = default;

    /// Throws when the page's function fails.
    virtual void call(std::string_view function, const std::vector<std::string>& arguments) = 0;
    /// Lets the hosting page, and no other, call a function of the game between frames.
    virtual void addCallback(const Lifetime& owner, std::string_view name, Function function) = 0;
};

} // namespace vespry
