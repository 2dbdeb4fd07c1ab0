#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "base/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class HostPage;

struct BrowserEvent {
    std::string task;
    Value data;
};

/// The bridge to the page of a browser build: named tasks with JSON data, both ways.
class Browser {
public:
    static constexpr char BROWSER_CHANNEL[] = "Browser";
    static constexpr char BROWSER_EXTERNAL_INTERFACE[] = "flashRequest";

    /// Without a page every task is refused and none comes back.
    explicit Browser(std::shared_ptr<HostPage> page);

    bool isAvailable() const { return mPage != nullptr; }
    /// Whether the page was called.
    bool taskRequest(std::string_view task, const Value& data = {});
    /// What the page calls.
    void taskResponse(const std::optional<std::string>& task, const std::optional<std::string>& dataText);
    void WCRMRequest(const std::string& event, const std::string& label, const Value& parameters = {});

    Signal<const BrowserEvent&> onBrowserResponse;

private:
    bool call(std::string_view function, const std::vector<std::string>& arguments);

    std::shared_ptr<HostPage> mPage;
    Lifetime mLifetime;
};

} // namespace vespry
