#pragma once

#include "ScriptedSdk.h"
#include "core/notification/CMessageCenter.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/network/SlotsNetworkAndroid.h"
#include "support/TestRuntime.h"
#include "support/game/TaskRecorder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

using Verdict = TestNetwork::Verdict;
using Texts = std::vector<std::string>;

Verdict json(const Value& body, double delayMs = 0);
Verdict status(int code, std::string body = {});
Verdict noConnection();
Verdict silence();
/// A game reply: the packet in its envelope.
Verdict gameReply(const std::string& command, const Value& data, double delayMs = 0);
Verdict refusal(int responseCode);

/// A request's variables as a map of texts.
Value variablesOf(const HttpRequest& request);
Value packetOf(const HttpRequest& post);

/// The network facade on a message center, against a scripted game server. Unless a route is replaced, the server
/// hands out the identity D1, knows no account, creates account 42 and answers each action with its arguments.
///
/// The scripted server is a real one on loopback: every answer, and every refusal, travels over HTTP, and what arrives
/// there must be exactly what the game asked for. Only a silence, and the delay of an answer, are played on the
/// test's clock.
class HttpPeer;

class NetworkRig : public TestRuntime {
public:
    using Script = std::function<Verdict(const HttpRequest&)>;

    static constexpr char SALT[] = "0123456789abcdefghij";

    /// With a server's address the requests go there instead of to the scripted server.
    explicit NetworkRig(const TestOptions& options = {}, const std::optional<std::string>& serverUrl = {});
    ~NetworkRig() override;

    void reply(const std::string& route, const Verdict& verdict);
    static Verdict answerPacket(const HttpRequest& post);
    static void storeIdentity();
    static std::optional<std::string> storedId();

    /// Waits for the platform's answer, and gives its "connected".
    bool connect(const std::string& platform, bool silent = false);
    /// Asks for the login and waits for the attempt to end; true when it succeeded.
    bool logIn();
    bool logInAsGuest() { return connect("android") && logIn(); }
    /// Waits for the task to be sent once more, and gives its payload. Throws when it is not.
    Value await(Task task, double seconds = 600);

    /// The game server's base address.
    const std::string& serverUrl() const { return mServerUrl; }
    /// The routes asked so far, oldest first.
    Texts calledRoutes() const;
    Value lastCall(const std::string& route) const;
    /// The data of every action packet so far.
    ValueList actionPackets() const;

    std::map<std::string, Script> routes;
    CMessageCenter center;
    TaskRecorder tasks{center};
    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    std::unique_ptr<SlotsNetworkAndroid> facade;

private:
    HttpResponse overTheWire(const HttpRequest& request, const HttpResponse& scripted);

    std::unique_ptr<HttpPeer> mPeer;
    std::string mServerUrl;
    double mUnspentMs = 0;
};

} // namespace vespry
