/*
 * Answers the requests that tie identities to game accounts. Handlers that act on an identity
 * first have it proved by `identify`, and those that change links also need the account's own
 * token. An identity leads to an account through its `account` field, where 0 means none, so
 * linking and unlinking come down to setting that field and saving the identity. A transfer
 * instead leaves the links alone and swaps the stored players.
 */
#include "server/accounts/AccountRoutes.h"

#include "server/World.h"
#include "server/http/Router.h"

namespace vespry::server::AccountRoutes {
namespace {

/// The identity that the variables `prefix`, `prefix`Id and `prefix`Token prove.
Identity identify(World& world, const Request& request, const std::string& prefix) {
    const bool isSocial = request.require(prefix) == SOCIAL_PLATFORM;
    const std::string id = request.require(prefix + "Id");
    const std::string token = request.require(prefix + "Token");
    const auto identity = isSocial ? world.identities.findByAccessToken(token)
                                   : world.identities.findBySecret(Identities::DEVICE, id, token);
    // An access token is looked up without the id, so the id that the client claims has to be
    // compared here. A valid token sent with another user's id is refused.
    if (!identity || identity->id != id)
        throw Refusal(Status::UNAUTHORIZED, "unknown identity or wrong token");
    return *identity;
}

Response describe(const World& world, AccountId account) {
    return Response::json(ValueMap{{"userId", std::to_string(account)}, {"token", world.accounts.token(account)}});
}

Player newPlayer(const World& world) {
    const Settings& settings = world.rules.settings;
    Player player{.coins = settings.initialCoins,
                  .powerups = settings.initialPowerups,
                  .nextPowerup = settings.tutorialPowerup,
                  .createdAt = world.clock.now(),
                  .maxCoins = settings.initialCoins};
    // The edits run in the order in which they were added, after the defaults are set, so a later
    // edit can override both.
    for (const auto& edit : world.newPlayerEdits)
        edit(player);
    return player;
}

// Any one sign is enough: a finished tutorial, some experience or an order. An account with a
// purchase counts even if it never spun, so a transfer does not replace it.
bool hasPlayed(World& world, AccountId account) {
    const Player player = world.accounts.load(account);
    return player.tutorialCompleted || player.xp > 0 ||
           world.database.integer("SELECT 1 FROM orders WHERE account = ?", {account}) != 0;
}

Response generateId(World& world, const Request& request) {
    if (request.require("platform") == SOCIAL_PLATFORM)
        throw Refusal(Status::BAD_REQUEST, "not a device platform");
    // This is the one time the secret can be handed out, since the table keeps only its hash.
    const auto [id, secret] = world.identities.create(Identities::DEVICE);
    return Response::json(ValueMap{{"id", id}, {"token", secret}});
}

Response whois(World& world, const Request& request) {
    const Identity identity = identify(world, request, "platform");
    // Only looks: an identity without an account stays without one, unlike in `createAccount`.
    return identity.account ? describe(world, identity.account) : Response::done();
}

Response createAccount(World& world, const Request& request) {
    Identity identity = identify(world, request, "platform");
    // A repeated request finds the link made by the first and gets the same account again. The
    // account is created before the identity is saved because the link needs its new id.
    if (!identity.account) {
        identity.account = world.accounts.create(newPlayer(world));
        world.identities.save(identity);
    }
    return describe(world, identity.account);
}

/// Even with "force" an identity is not taken from another account, which nothing might lead to afterwards.
Response addMapping(World& world, const Request& request) {
    const AccountId account = world.accounts.authenticate(request);
    Identity identity = identify(world, request, "targetPlatform");
    // Adding a link that already leads to this account passes and changes nothing.
    if (identity.account && identity.account != account)
        throw Refusal(Status::CONFLICT, "the identity has another account");
    identity.account = account;
    world.identities.save(identity);
    return Response::done();
}

Response removeMapping(World& world, const Request& request) {
    const AccountId account = world.accounts.authenticate(request);
    Identity identity = identify(world, request, "targetPlatform");
    // An identity that is not linked to this account counts as already removed, so repeating the
    // request does no harm.
    if (identity.account != account)
        return Response::done();
    // The identity is known to be linked here, so a count of 1 means that it is the only one left.
    if (world.identities.countLinkedTo(account) == 1)
        throw Refusal(Status::CONFLICT, "the account's last identity cannot be removed");
    identity.account = 0;
    world.identities.save(identity);
    return Response::done();
}

/// The client already holds the target account's id, so the progress moves and the links stay.
Response transfer(World& world, const Request& request) {
    const AccountId source = identify(world, request, "srcPlatform").account;
    const AccountId target = identify(world, request, "targetPlatform").account;
    // When both identities lead to one account, the two `hasPlayed` tests contradict each other
    // and nothing moves. A target with progress is never overwritten.
    if (source && target && hasPlayed(world, source) && !hasPlayed(world, target)) {
        const Player untouched = world.accounts.load(target);
        world.accounts.save(target, world.accounts.load(source));
        world.accounts.save(source, untouched);
        // Orders follow the progress. Left behind, they would make the emptied source still count
        // as played.
        world.database.run("UPDATE orders SET account = ? WHERE account = ?", {target, source});
    }
    return Response::done();
}

} // namespace

void addTo(Router& router) {
    router.get("generateid", generateId);
    router.get("whois", whois);
    router.get("account/create", createAccount);
    router.get("api/mapping/add", addMapping);
    router.get("api/mapping/remove", removeMapping);
    router.get("transfer", transfer);
}

} // namespace vespry::server::AccountRoutes
