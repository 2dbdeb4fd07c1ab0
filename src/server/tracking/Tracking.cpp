#include "server/tracking/Tracking.h"

#include "base/Md5.h"
#include "base/Strings.h"
#include "server/World.h"
#include "server/http/Router.h"

#include <algorithm>

namespace vespry::server::Tracking {
namespace {

constexpr std::int64_t EVENTS_KEPT = 10'000;

std::string keyOf(const World& world, const Request& request) {
    return world.secrets.derive("tracking", request.require("p_id") + ":" + request.require("p_uid"));
}

Response renewKey(World& world, const Request& request) {
    return Response::json(ValueMap{{"key", keyOf(world, request)}});
}

Response currentTime(World& world, const Request&) {
    return {Status::OK, "text/plain", std::to_string(world.clock.now() / SECOND)};
}

/// The values in the order of their keys, whatever their case; a key that repeats gives its first value each time.
std::string signedText(const Request& request, Url::Variables variables) {
    std::ranges::stable_sort(variables, {}, [](const auto& variable) { return toLower(variable.first); });
    std::string text;
    for (const auto& [key, value] : variables)
        text += *request.find(key);
    return text;
}

Response trackEvent(World& world, const Request& request) {
    const std::string signature = request.require("sig");
    Url::Variables variables = request.variables;
    std::erase_if(variables, [](const auto& variable) { return variable.first == "sig"; });
    if (!Secrets::equal(signature, md5Hex(signedText(request, variables) + keyOf(world, request))))
        throw Refusal(Status::FORBIDDEN, "wrong signature");
    const std::int64_t id =
        world.database.insert("INSERT INTO events (query) VALUES (?)", {Url::writeQuery(variables)});
    world.database.run("DELETE FROM events WHERE id <= ?", {id - EVENTS_KEPT});
    return Response::done();
}

} // namespace

void addTo(Router& router) {
    router.get("tracking/user/renew", renewKey);
    router.get("tracking/time/current", currentTime);
    router.get("tracking/event/track/", trackEvent);
}

std::vector<Url::Variables> events(World& world) {
    std::vector<Url::Variables> events;
    for (Rows rows = world.database.query("SELECT query FROM events ORDER BY id"); rows.next();)
        events.push_back(Url::parseQuery(rows.text(0)));
    return events;
}

} // namespace vespry::server::Tracking
