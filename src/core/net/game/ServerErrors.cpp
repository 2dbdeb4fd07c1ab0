/*
 * Turns the numeric codes of the game server into names and shows a refusal to a developer. nameOf
 * searches a constant table, and showDebugPopup uses it to build the popup's lines from the
 * reply's envelope. No state is kept between calls.
 */
#include "core/net/game/ServerErrors.h"

#include "base/Value.h"
#include "core/net/game/Server.h"
#include "core/utils/PKDebug.h"

#include <string>
#include <utility>
#include <vector>

namespace vespry::ServerErrors {

namespace {

// Searched from the top, so the order is free, but a code listed twice would only ever yield its
// first name.
constexpr std::pair<int, std::string_view> NAMES[] = {
    {1, "INTERNAL_ERROR"},
    {2, "ACCOUNT_NOT_FOUND"},
    {3, "INVALID_SIGNATURE"},
    {4, "INVALID_PARAMETERS"},
    {5, "UNKNOWN_COMMAND"},
    {10, "CREDIT_ACCOUNT_NOT_FOUND"},
    {11, "NOT_ENOUGH_CURRENCY"},
    {12, "UNKNOWN_CURRENCY"},
    {20, "PLATFORM_EXCEPTION"},
    {21, "INVALID_PLATFORM_SIGNATURE"},
    {30, "NOT_ENOUGH_EXPERIENCE"},
    {40, "DATABASE_EXCEPTION"},
    {50, "INVALID_PLATFORM_REQUEST_TYPE"},
    {60, "SESSION_ERROR"},
    {70, "VALIDATION_ERROR"},
    {WRONG_APP_VERSION, "WRONG_APP_VERSION"},
    {100, "FEDERAL_ERROR"},
    {101, "COULD_NOT_CONTACT_FEDERAL_SERVICE"},
    {102, "INVALID_FEDERAL_SESSION"},
    {200, "SERVLET_NOT_AVAILABLE_IN_ENVIRONMENT"},
    {1337, "USER_IS_A_HACKER"},
};

} // namespace

// The view points into a string literal, so it stays valid for the whole run. Code 11 gives
// "NOT_ENOUGH_CURRENCY"; 6 matches no entry and gives an empty view.
std::string_view nameOf(int code) {
    for (const auto& [known, name] : NAMES) {
        if (known == code)
            return name;
    }
    return {};
}

void showDebugPopup(const Value& envelope) {
    std::vector<std::string> lines{"[LogOut from Server]", "Failed: " + envelope["service"].toText(),
                                   "Response: " + std::string(nameOf(envelope["response_code"].toInt())),
                                   "Message: " + envelope["error_msg"].toText()};
    // The stacks are added only when the details carry "messages"; otherwise the popup has just
    // the four lines above.
    if (const Value& details = envelope["error_data"]; details.has("messages")) {
        for (const Value& stack : details["stacks"].list()) {
            std::string& line = lines.emplace_back(stack.toText());
            // Keeps each stack on a single popup line: "a\r\nb" becomes "ab". The reference stays
            // good only until the next emplace_back, which may move the strings.
            std::erase_if(line, [](char character) { return character == '\n' || character == '\r'; });
            PKDebug::traceCh(Server::SERVER_CHANNEL, line);
        }
    }
    PKDebug::debugPopupArray(lines);
}

} // namespace vespry::ServerErrors
