#pragma once

#include "base/Value.h"

#include <functional>
#include <string_view>
#include <utility>

namespace vespry {

class NetworkCommand;

/// The outcome of a network command: what happened, and what came back.
class NetworkEvent {
public:
    /// `type` is one of the constants of the heirs.
    explicit NetworkEvent(std::string_view type, Value response = {}) : mType(type), mResponse(std::move(response)) {}
    virtual ~NetworkEvent() = default;

    std::string_view type() const { return mType; }
    const Value& getResponse() const { return mResponse; }

private:
    std::string_view mType;
    Value mResponse;
};

/// A login began or ended.
class SessionEvent final : public NetworkEvent {
public:
    static constexpr std::string_view LOGIN = "SessionLogin";
    static constexpr std::string_view LOGOUT = "SessionLogout";
    static constexpr std::string_view ERROR = "SessionError";
    static constexpr std::string_view TIMEOUT = "SessionTimeout";
    /// A new login ended the session before it answered: the answer will not come, and the new login goes on.
    static constexpr std::string_view REPLACED = "SessionReplaced";

    using NetworkEvent::NetworkEvent;
};

/// A service has an answer for a command.
class NetworkServiceEvent : public NetworkEvent {
public:
    static constexpr std::string_view MESSAGE_RECEIVED = "MessageReceived";
    static constexpr std::string_view COMMAND_COMPLETED = "CommandCompleted";
    static constexpr std::string_view COMMAND_ERROR = "CommandError";

    using NetworkEvent::NetworkEvent;
};

/// An answer that comes with an HTTP status.
class URLEvent final : public NetworkServiceEvent {
public:
    static constexpr std::string_view COMPLETED = "URLCompleted";
    static constexpr std::string_view TIMEOUT = "URLTimeout";
    static constexpr std::string_view ERROR = "URLError";

    /// What services without an HTTP request of their own report.
    static constexpr int STATUS_OK = 200;
    static constexpr int STATUS_FAILED = 500;

    URLEvent(std::string_view type, NetworkCommand& command, int status, Value response = {})
        : NetworkServiceEvent(type, std::move(response)), mCommand(command), mHTTPStatus(status) {}

    NetworkCommand& getCommand() const { return mCommand; }
    /// 0 when none arrived.
    int getHTTPStatus() const { return mHTTPStatus; }

private:
    NetworkCommand& mCommand;
    int mHTTPStatus;
};

using SessionListener = std::function<void(const SessionEvent&)>;
using URLListener = std::function<void(const URLEvent&)>;

} // namespace vespry
