#pragma once

#include "base/Url.h"
#include "base/Value.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace vespry::server {

/// Speaks to a game server on loopback as the game does, but one blocking call at a time.
class ProtocolClient {
public:
    /// Status 0 when no reply came.
    struct Reply {
        int status = 0;
        std::string body;

        Value json() const;
    };

    struct Action {
        std::string name;
        Value args = ValueMap{};
    };

    struct Identity {
        std::string platform;
        std::string id;
        std::string token;

        /// As the variables `prefix`, `prefix`Id and `prefix`Token, after those given.
        Url::Variables as(const std::string& prefix, Url::Variables others = {}) const;
    };

    ProtocolClient(int port, std::string salt) : port(port), salt(std::move(salt)) {}

    Reply get(const std::string& route, const Url::Variables& variables = {}) const;
    /// With the account's "uid" and "token".
    Reply call(const std::string& route, Url::Variables variables = {}) const;
    Reply post(const std::string& route, const std::string& body) const;

    Identity newDevice() const;
    Identity newSocialUser() const;
    /// Takes the identity's account, which is made if need be, and logs in.
    void join(const Identity& newIdentity);
    void logIn();

    /// The text of a packet whose actions are numbered from `firstId` on.
    std::string packet(const std::vector<Action>& actions, int firstId);
    Url::Variables signedForm(const std::string& data) const;
    /// The reply's envelope; none when there was no reply.
    Value send(const std::string& data) const;
    /// The results in an envelope.
    static ValueList resultsOf(const Value& envelope);

    /// Runs the next action and returns its result; throws when it is refused.
    Value act(const std::string& name, Value args = ValueMap{});
    /// Sends the next action and returns the response code.
    int codeOf(const std::string& name, Value args = ValueMap{});

    int port;
    std::string salt;
    /// How long it waits for a reply.
    std::chrono::seconds patience{60};
    /// Any address on loopback.
    std::string host = "127.0.0.1";
    std::string version = "46.17";
    Identity identity;
    std::string uid;
    std::string token;
    Value loginResult;
    int session = 0;
    int nextPacket = 0;
    int nextAction = 0;
};

/// The arguments of a spin on the first machine.
ValueMap spinArgs(int lines = 10, const std::string& bet = "bet_0");

} // namespace vespry::server
