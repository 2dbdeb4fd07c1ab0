/*
 * Speaks the game server's HTTP protocol as a test client. join() creates an account for an
 * identity and logs in, which sets the uid, token, session and counters that later packets depend
 * on. An action travels from packet() through signedForm() and send() to the server, and
 * resultsOf() unpacks the answer. The counters must keep pace with what the server accepted, so
 * act() and codeOf() advance the action id only by the results they receive.
 */
#include "support/server/ProtocolClient.h"

#include "base/Json.h"
#include "base/Md5.h"
#include "base/Strings.h"

#include <httplib.h>

namespace vespry::server {
namespace {

template <class Call>
ProtocolClient::Reply exchange(const ProtocolClient& from, Call call) {
    // The library's client does not guard against a server that dies while it writes.
    signal(SIGPIPE, SIG_IGN);
    // Each exchange opens its own client, so no connection state passes from one request to the
    // next.
    httplib::Client client(from.host, from.port);
    // The paths arrive with their query already written by Url::withQuery(), so the library must
    // not encode them again.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(from.patience);
    const httplib::Result result = call(client);
    // Without a response, as after a timeout, the caller gets a default Reply instead of an
    // exception.
    return result ? ProtocolClient::Reply{result->status, result->body} : ProtocolClient::Reply{};
}

Value packetIn(const Value& envelope) {
    // The envelope's "data" is itself JSON in text form, so it is parsed a second time. Text that
    // does not parse gives an empty value.
    return Json::parse(envelope["data"].toText()).value_or(Value())["data"];
}

} // namespace

Value ProtocolClient::Reply::json() const {
    return Json::parse(body).value_or(Value());
}

Url::Variables ProtocolClient::Identity::as(const std::string& prefix, Url::Variables others) const {
    // With the prefix "platform" the added keys are platform, platformId and platformToken.
    others.insert(others.end(), {{prefix, platform}, {prefix + "Id", id}, {prefix + "Token", token}});
    return others;
}

ProtocolClient::Reply ProtocolClient::get(const std::string& route, const Url::Variables& variables) const {
    return exchange(*this, [&](auto& client) { return client.Get(Url::withQuery("/vespry/" + route, variables)); });
}

ProtocolClient::Reply ProtocolClient::call(const std::string& route, Url::Variables variables) const {
    variables.insert(variables.end(), {{"uid", uid}, {"token", token}});
    return get(route, variables);
}

ProtocolClient::Reply ProtocolClient::post(const std::string& route, const std::string& body) const {
    return exchange(*this, [&](auto& client) {
        return client.Post("/vespry/" + route, body, "application/x-www-form-urlencoded");
    });
}

ProtocolClient::Identity ProtocolClient::newDevice() const {
    const Value device = get("generateid", {{"platform", "android"}}).json();
    return {"android", device["id"].toText(), device["token"].toText()};
}

ProtocolClient::Identity ProtocolClient::newSocialUser() const {
    const Value user = get("social/signup").json();
    const Value login =
        get("social/login", {{"uid", user["uid"].toText()}, {"secret", user["secret"].toText()}}).json();
    return {"facebook", login["uid"].toText(), login["accessToken"].toText()};
}

void ProtocolClient::join(const Identity& newIdentity) {
    identity = newIdentity;
    const Value account = get("account/create", identity.as("platform")).json();
    uid = account["userId"].toText();
    token = account["token"].toText();
    // Comes last because the login form is signed with the uid and token just received.
    logIn();
}

void ProtocolClient::logIn() {
    const Value answer = packetIn(send(R"({"cmd":"login","data":{"args":{"buildPlatform":"android"}}})"));
    loginResult = answer["res"];
    if (loginResult["status"] != "OK")
        throw std::runtime_error("the login failed");
    session = answer["sid"].toInt();
    // The login counts as the first packet although it carries no pid, so the first action list
    // goes out as 2.
    nextPacket = 2;
    nextAction = 1;
}

std::string ProtocolClient::packet(const std::vector<Action>& actions, int firstId) {
    ValueList records;
    for (const Action& action : actions)
        records.push_back(ValueMap{{"aid", firstId++}, {"action", action.name}, {"args", action.args}});
    const ValueMap data{{"sid", session}, {"pid", nextPacket++}, {"args", std::move(records)}};
    return Json::write(ValueMap{{"cmd", "actionList"}, {"data", data}});
}

Url::Variables ProtocolClient::signedForm(const std::string& data) const {
    Url::Variables form{
        {"data", data}, {"flash_version", "null"}, {"platform", identity.platform}, {"platform_type", "device"},
        {"uid", uid},   {"version", version}};
    std::vector<std::string> pairs;
    for (const auto& [key, value] : form)
        pairs.push_back(key + "=" + value);
    // The signature covers the pairs in the order listed above, followed by token and salt, so
    // reordering the form changes it. It is added last and does not cover itself.
    form.emplace_back("sig", md5Hex(vespry::join(pairs, "&") + token + salt));
    return form;
}

Value ProtocolClient::send(const std::string& data) const {
    return post("game", Url::writeQuery(signedForm(data))).json();
}

ValueList ProtocolClient::resultsOf(const Value& envelope) {
    const Value answer = packetIn(envelope);
    ValueList results;
    for (const Value& entry : answer["res"].list())
        results.push_back(entry["ares"]);
    return results;
}

Value ProtocolClient::act(const std::string& name, Value args) {
    const Value envelope = send(packet({{name, std::move(args)}}, nextAction));
    const ValueList results = resultsOf(envelope);
    // A refused action brings no result. Throwing before the increment leaves its id free for the
    // next action.
    if (results.size() != 1)
        throw std::runtime_error(name + " was refused: " + envelope.toText());
    ++nextAction;
    return results.front();
}

int ProtocolClient::codeOf(const std::string& name, Value args) {
    constexpr double NO_REPLY = -1;
    const Value envelope = send(packet({{name, std::move(args)}}, nextAction));
    // Adds 1 when the action was carried out and 0 when it was refused, so a test can go on after
    // an expected refusal.
    nextAction += static_cast<int>(resultsOf(envelope).size());
    return static_cast<int>(envelope["response_code"].toNumber(NO_REPLY));
}

ValueMap spinArgs(int lines, const std::string& bet) {
    // The bet travels as text, unlike the number of lines.
    return {{"lines", lines}, {"bet", bet}, {"mechanic", "mechanic_steady"}, {"machine", "000"}};
}

} // namespace vespry::server
