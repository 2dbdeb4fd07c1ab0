/*
 * Carries tasks to the host page as a function name with text arguments, and hands the page's
 * calls on through a signal. Outgoing tasks pass through call, which turns a thrown error into
 * false. Incoming ones enter at taskResponse, which the constructor registers with the page.
 */
#include "core/net/Browser.h"

#include "base/Json.h"
#include "core/utils/PKDebug.h"
#include "services/page/HostPage.h"

#include <exception>
#include <functional>
#include <utility>

namespace vespry {

namespace {

// None becomes the caller's fallback: an empty object for the page, an empty text in the log.
std::string jsonOr(const Value& data, const char* whenNone) {
    return data.isNone() ? whenNone : Json::write(data);
}

} // namespace

Browser::Browser(std::shared_ptr<HostPage> page) : mPage(std::move(page)) {
    PKDebug::log(BROWSER_CHANNEL, "The page bridge is {}", mPage ? "available" : "not available");
    if (mPage)
        mPage->addCallback(mLifetime, "taskResponse", std::bind_front(&Browser::taskResponse, this));
}

bool Browser::taskRequest(std::string_view task, const Value& data) {
    PKDebug::log(BROWSER_CHANNEL, "<=-- Browser.taskRequest({}, {})", task, jsonOr(data, ""));
    if (!mPage) {
        PKDebug::log(BROWSER_CHANNEL, "Error: there is no page to take the task {}", task);
        return false;
    }
    return call(BROWSER_EXTERNAL_INTERFACE, {std::string(task), jsonOr(data, "{}")});
}

void Browser::taskResponse(const std::optional<std::string>& task, const std::optional<std::string>& dataText) {
    PKDebug::log(BROWSER_CHANNEL, "--=> Browser.taskResponse({}, {})", task.value_or("null"), dataText.value_or(""));
    // Absent data is read as an empty object, so a task without data is still emitted; an absent
    // task or a text that does not parse emits nothing.
    if (const auto data = Json::parse(dataText.value_or("{}")); task && data)
        onBrowserResponse.emit({*task, *data});
}

void Browser::WCRMRequest(const std::string& event, const std::string& label, const Value& parameters) {
    PKDebug::traceCh(BROWSER_CHANNEL, "--=> Browser.externalWCRMRequest()");
    if (mPage)
        call("notifyWCRM_fromFlash", {event, label, jsonOr(parameters, "{}")});
}

// The caller must have checked mPage, which is used here without a test.
bool Browser::call(std::string_view function, const std::vector<std::string>& arguments) {
    try {
        mPage->call(function, arguments);
        return true;
    } catch (const std::exception& error) {
        const std::string rule = "*******************";
        const std::string message = error.what();
        for (const std::string& line : {rule, std::string("***  E R R O R  ***"), "Error: " + message, message, rule})
            PKDebug::traceCh(BROWSER_CHANNEL, line);
        return false;
    }
}

} // namespace vespry
