/*
 * Runs the game's network facade against a scripted server and lets tests script answers and wait
 * for the tasks that follow. The interceptor catches a request, finds the script for its route and
 * takes a verdict from it; overTheWire() then plays the verdict's response through a loopback
 * peer. Packets are text inside the post's "data" variable, so packetOf() unpacks them both for
 * the scripts and for the test's later questions. The waiting methods compare a task's count
 * before and after, while the runtime's steps drive the facade's clock.
 */
#include "NetworkRig.h"

#include "base/Json.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/net/platform/KeychainImpl.h"
#include "support/HttpPeer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace vespry {

Verdict json(const Value& body, double delayMs) {
    return {HttpResponse::answer(200, Json::write(body)), delayMs};
}

Verdict status(int code, std::string body) {
    return {HttpResponse::answer(code, std::move(body))};
}

Verdict noConnection() {
    return {HttpResponse::failure("refused")};
}

// Without a response the interceptor passes the verdict on untouched, so nothing reaches the peer.
Verdict silence() {
    return {};
}

// The packet is written to text before it goes into the envelope, so "data" holds JSON inside a
// JSON string and not a nested object.
Verdict gameReply(const std::string& command, const Value& data, double delayMs) {
    return json(ValueMap{{"service", "Command"}, {"data", Json::write(ValueMap{{"cmd", command}, {"data", data}})}},
                delayMs);
}

// A refusal still has HTTP status 200: the code sits in the envelope, beside no "data".
Verdict refusal(int responseCode) {
    return json(ValueMap{{"service", "Command"}, {"response_code", responseCode}});
}

Value variablesOf(const HttpRequest& request) {
    ValueMap variables;
    for (const auto& [name, value] : request.variables)
        variables.set(name, value);
    return variables;
}

// Text that does not parse gives an empty Value instead of an error, so a comparison of its "cmd"
// simply fails.
Value packetOf(const HttpRequest& post) {
    return Json::parse(variablesOf(post)["data"].toText()).value_or(Value());
}

// mServerUrl reads mPeer, which works because the class declares mPeer first. The argument of
// value_or() is evaluated even when an address was given, hence the check for a null peer.
NetworkRig::NetworkRig(const TestOptions& options, const std::optional<std::string>& serverUrl)
    : TestRuntime(options),
      mPeer(serverUrl ? nullptr : std::make_unique<HttpPeer>()),
      mServerUrl(serverUrl.value_or(mPeer ? mPeer->url("/vespry/") : "")) {
    Config::SERVER_URL = mServerUrl;
    runtime().settings().signingSalt = SALT;
    flashVars() = {{"platform_type", "device"}, {"game_version", "46.17"}, {"build_platform", Config::PLATFORM}};
    facade = std::make_unique<SlotsNetworkAndroid>(mServerUrl, std::nullopt, sdk);
    facade->setMessageCenter(&center);
    stepped.connect(lifetime(), [this](double seconds) {
        // The facade takes whole milliseconds, so the fraction is carried over: two steps of 16.6
        // ms pass on 16, keeping 0.6, and then 17, keeping 0.2. Dropping it would let the facade's
        // clock fall behind the runtime's.
        mUnspentMs += seconds * 1000;
        const int elapsedMs = static_cast<int>(mUnspentMs);
        mUnspentMs -= elapsedMs;
        facade->update(elapsedMs);
    });

    // With an outside server no interceptor is installed here, so entries in routes have no
    // effect.
    if (!mPeer)
        return;
    reply("generateid", json(ValueMap{{"id", "D1"}, {"token", "d-key"}}));
    reply("account/create", json(ValueMap{{"userId", 42}, {"token", "a-key"}}));
    routes["game"] = answerPacket;
    network().intercept([this](const HttpRequest& request) {
        // Looked up at the time of the request, so a test may replace a script midway. A route
        // without a script gets an empty JSON object with status 200.
        const auto script = routes.find(request.url.substr(mServerUrl.size()));
        Verdict verdict = script == routes.end() ? json(ValueMap{}) : script->second(request);
        if (verdict.response)
            verdict.response = overTheWire(request, *verdict.response);
        return verdict;
    });
}

// Replaces a scripted response by what really came over HTTP. The caller swaps only the response,
// so the verdict's delay survives.
HttpResponse NetworkRig::overTheWire(const HttpRequest& request, const HttpResponse& scripted) {
    const std::string path = request.url.substr(request.url.find("/vespry/"));
    if (scripted.outcome == HttpResponse::Outcome::TimedOut)
        return scripted;
    if (scripted.outcome == HttpResponse::Outcome::Failed) {
        // Nothing listens on that port.
        HttpRequest refused = request;
        refused.url = "http://127.0.0.1:1" + path;
        return network().forward(refused);
    }

    mPeer->reply(path, {.status = scripted.status, .body = scripted.body});
    const std::size_t before = mPeer->requests().size();
    HttpResponse response = network().forward(request);
    const std::vector<HttpPeer::Request> arrived = mPeer->requests();
    // Exactly one new request must have arrived; otherwise back() below would describe another
    // request, or an empty list.
    if (arrived.size() != before + 1) {
        ADD_FAILURE() << "the request to " << path << " never arrived";
        return response;
    }
    EXPECT_EQ(arrived.back().method, request.method == HttpMethod::Post ? "POST" : "GET") << path;
    EXPECT_EQ(arrived.back().variables(), request.variables) << path;
    // Only the headers the request set are compared; others that arrive with it are ignored. A
    // missing one compares as empty text.
    for (const auto& [name, value] : request.headers)
        EXPECT_EQ(arrived.back().headers.contains(name) ? arrived.back().headers.at(name) : "", value) << name;
    return response;
}

// The constructor writes to the static Config, which outlives the rig.
NetworkRig::~NetworkRig() {
    Config::reset();
}

void NetworkRig::reply(const std::string& route, const Verdict& verdict) {
    routes[route] = [verdict](const HttpRequest&) { return verdict; };
}

Verdict NetworkRig::answerPacket(const HttpRequest& post) {
    const Value packet = packetOf(post);
    if (packet["cmd"] == "login")
        return gameReply("login",
                         ValueMap{{"sid", 7}, {"res", ValueMap{{"status", "OK"}, {"aBillingPKey", "public"}}}});
    // Echoes the actions in their order: {"action": "tick", "args": X} comes back as {"action":
    // "tick", "ares": X}, under the packet's own "pid".
    ValueList results;
    for (const Value& action : packet["data"]["args"].list())
        results.emplace_back(ValueMap{{"action", action["action"]}, {"ares", action["args"]}});
    return gameReply("actionList", ValueMap{{"pid", packet["data"]["pid"]}, {"res", results}});
}

void NetworkRig::storeIdentity() {
    KeychainImpl::insertOrUpdate(Config::APP_ID + ".device.id", "D0");
    KeychainImpl::insertOrUpdate(Config::APP_ID + ".device.token", "d0-key");
}

std::optional<std::string> NetworkRig::storedId() {
    return KeychainImpl::get(Config::APP_ID + ".device.id");
}

bool NetworkRig::connect(const std::string& platform, bool silent) {
    center.send(PLATFORM_CONNECT, {{"service", platform}, {"silent", silent}});
    return await(PLATFORM_CONNECT_RESPONSE)["connected"].truthy();
}

// The counts are taken before sending, so earlier logins and logouts do not matter. A logout
// response ends the wait as a failed attempt; neither task within 600 seconds throws.
bool NetworkRig::logIn() {
    const int logins = tasks.count(SERVER_LOG_IN_RESPONSE);
    const int logouts = tasks.count(SERVER_LOG_OUT_RESPONSE);
    const auto succeeded = [&] { return tasks.count(SERVER_LOG_IN_RESPONSE) > logins; };
    center.send(SERVER_LOG_IN);
    if (!waitUntil([&] { return succeeded() || tasks.count(SERVER_LOG_OUT_RESPONSE) > logouts; }, 600))
        throw std::runtime_error("The login never ended");
    return succeeded();
}

// Counts from the moment of the call: a task already sent during the preceding send() is not seen,
// and the wait goes on for another.
Value NetworkRig::await(Task task, double seconds) {
    const int before = tasks.count(task);
    if (!waitUntil([&] { return tasks.count(task) > before; }, seconds))
        throw std::runtime_error(std::string(task.name()) + " was not sent");
    return tasks.last(task);
}

Texts NetworkRig::calledRoutes() const {
    Texts called;
    for (const HttpRequest& request : network().requests())
        called.push_back(request.url.substr(mServerUrl.size()));
    return called;
}

Value NetworkRig::lastCall(const std::string& route) const {
    const auto calls = network().requestsTo(mServerUrl + route);
    return calls.empty() ? Value() : variablesOf(calls.back());
}

ValueList NetworkRig::actionPackets() const {
    ValueList packets;
    for (const HttpRequest& post : network().requestsTo(mServerUrl + "game")) {
        // Logins go to the same route, so the packets are told apart by their command.
        if (const Value packet = packetOf(post); packet["cmd"] == "actionList")
            packets.push_back(packet["data"]);
    }
    return packets;
}

} // namespace vespry
