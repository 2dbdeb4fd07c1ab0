#pragma once

#include "core/net/router/NetworkCommand.h"

#include <string>

namespace vespry {

/// A command of the game protocol.
class GameCommand : public NetworkCommand {
public:
    const Value& getParams() const { return mParams; }

protected:
    explicit GameCommand(Value params);

private:
    Value mParams;
};

/// One game action. The response of its message event holds a `GameMessage`.
class ActionGameCommand final : public GameCommand {
public:
    /// An immediate action does not wait for others to share its packet. `onLogout` also hears of a new login that
    /// ended the session before the answer came.
    ActionGameCommand(std::string action, Value args, bool immediate = false, URLListener onMessage = {},
                      SessionListener onLogout = {});

    const std::string& getCommand() const { return mAction; }
    bool isImmediate() const { return mImmediate; }

private:
    std::string mAction;
    bool mImmediate;
};

/// Logs the game account in, ending any earlier login.
class LoginGameCommand final : public GameCommand {
public:
    /// The service writes the account into the start parameters, which must outlast the command.
    LoginGameCommand(Value args, ValueMap& startParameters, SessionListener onLogin, const SessionListener& onFailure);

    ValueMap& getStartParameters() const { return mStartParameters; }

private:
    ValueMap& mStartParameters;
};

} // namespace vespry
