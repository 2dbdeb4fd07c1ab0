/*
 * Plays the server side of a social network in a set of request handlers. Signing up creates an
 * identity with a secret, logging in trades that secret for an access token, and later requests
 * carry the token, by which userOf finds the user. Tokens and likes are kept through
 * world.identities, while the ids of posts and requests are made up for the answer and not stored.
 */
#include "server/social/SocialNetwork.h"

#include "base/Strings.h"
#include "server/World.h"
#include "server/http/Router.h"
#include "server/social/FriendCircle.h"
#include "server/social/Pictures.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry::server::SocialNetwork {
namespace {

constexpr std::string_view USER_NAME = "Robin Vesper";

/// The client drops its remembered login when it sees this code.
[[noreturn]] void refuseLogin() {
    constexpr int STALE_LOGIN = 190;
    const ValueMap error{{"code", STALE_LOGIN}, {"message", "the login is not valid"}};
    throw Refusal(Response::json(ValueMap{{"error", error}}, Status::UNAUTHORIZED));
}

// Ends the request with an exception when the token finds no user, so callers use the result
// unchecked. The result is a copy: a change to it must be saved, as like does.
Identity userOf(World& world, const Request& request) {
    const auto user = world.identities.findByAccessToken(request.find("access_token").value_or(""));
    if (!user)
        refuseLogin();
    return *user;
}

// Nothing compares the id with earlier ones; that it is new rests on the randomness alone.
std::string newPostId() {
    constexpr std::size_t LENGTH = 16;
    return Secrets::randomText().substr(0, LENGTH);
}

// No other handler here returns the secret, so the client must keep it together with the uid to
// log in later.
Response signUp(World& world, const Request&) {
    const auto [id, secret] = world.identities.create(Identities::SOCIAL, USER_NAME);
    return Response::json(ValueMap{{"uid", id}, {"secret", secret}, {"name", USER_NAME}});
}

Response logIn(World& world, const Request& request) {
    const auto user =
        world.identities.findBySecret(Identities::SOCIAL, request.require("uid"), request.require("secret"));
    // A wrong uid or secret gets the same answer as a stale token, so the client forgets the login
    // in both cases.
    if (!user)
        refuseLogin();
    return Response::json(ValueMap{
        {"uid", user->id}, {"accessToken", world.identities.issueAccessToken(user->id)}, {"name", user->name}});
}

// Does not go through userOf, so a client whose token no longer finds a user is not refused here.
Response logOut(World& world, const Request& request) {
    world.identities.revokeAccessToken(request.find("access_token").value_or(""));
    return Response::done();
}

Response describeUser(World& world, const Request& request) {
    const Identity user = userOf(world, request);
    return Response::json(
        ValueMap{{"id", user.id}, {"name", user.name}, {"picture", Pictures::portraitUrl(request.baseUrl, user.id)}});
}

Response listFriends(World& world, const Request& request) {
    const Identity user = userOf(world, request);
    // Only a user with a game account has a circle. For the others the relations come from the
    // fixed table, where elsie, for example, is INCOMING and so counts as installed but not as a
    // neighbour.
    std::optional<FriendCircle> circle;
    if (user.account)
        circle.emplace(world, user.account);
    ValueList friends;
    for (const Friend& person : allFriends()) {
        const Relation relation = circle ? circle->find(person.id).relation : person.firstRelation;
        friends.push_back(ValueMap{{"id", person.id},
                                   {"name", person.name},
                                   {"picture", Pictures::portraitUrl(request.baseUrl, person.id)},
                                   {"installed", relation != Relation::NON_PLAYER},
                                   {"neighbour", relation == Relation::NEIGHBOUR}});
    }
    return Response::json(ValueMap{{"data", friends}});
}

/// The game's page is the only one. A guest asks too, and is no fan.
Response listLikes(World& world, const Request& request) {
    // The lookup is made directly because userOf would refuse a guest.
    const auto user = world.identities.findByAccessToken(request.find("access_token").value_or(""));
    ValueList likes;
    // The page's id is echoed from the end of the route: a fan who asks for
    // "social/graph/me/likes/42" gets one like with the id 42.
    if (user && user->isFan)
        likes.push_back(ValueMap{{"id", split(request.route, "/").back()}, {"name", "Vespry"}});
    return Response::json(likes);
}

// Liking a second time leaves the identity as it was.
Response like(World& world, const Request& request) {
    Identity user = userOf(world, request);
    user.isFan = true;
    world.identities.save(user);
    return Response::done();
}

Response sendRequests(World& world, const Request& request) {
    // Called only for its refusal; the user is not needed further.
    userOf(world, request);
    ValueMap result{{"request", newPostId()}};
    int index = 0;
    // Ids that are not in the table are skipped without a gap in the numbering:
    // "amara,nobody,bruno" gives to[0] amara and to[1] bruno. An id that is named twice is listed
    // twice.
    for (const std::string& id : split(request.find("to").value_or(""), ",")) {
        if (std::ranges::count(allFriends(), id, &Friend::id) > 0)
            result.set(fmt::format("to[{}]", index++), id);
    }
    return Response::json(result);
}

Response postFeed(World& world, const Request& request) {
    return Response::json(ValueMap{{"post_id", userOf(world, request).id + "_" + newPostId()}});
}

// The body is markup and goes in unescaped, so it has to be a constant like those below. The page
// is put together once, when its route is added, and each request gets a copy.
Router::Handler page(std::string_view body) {
    const Response response{Status::OK, "text/html; charset=utf-8",
                            fmt::format("<!DOCTYPE html><title>Vespry</title>{}", body)};
    return [response](World&, const Request&) { return response; };
}

} // namespace

void addTo(Router& router) {
    router.get("social/signup", signUp);
    router.get("social/login", logIn);
    router.get("social/logout.php", logOut);
    router.get("social/graph/me", describeUser);
    router.get("social/graph/me/friends", listFriends);
    router.get("social/graph/*/likes/*", listLikes);
    router.get("social/like", like);
    router.get("social/dialog/apprequests", sendRequests);
    router.get("social/dialog/feed", postFeed);
    router.get("like.jsp", page(R"(<h1>Vespry</h1><p>This social network is simulated.</p>)"
                                R"(<p><a href="blank.html">Back to the game</a></p>)"));
    router.get("blank.html", page(""));
}

} // namespace vespry::server::SocialNetwork
