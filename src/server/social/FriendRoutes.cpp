/*
 * Answers the client's requests about friends, gifts and invitations. Each handler authenticates
 * the account, builds a FriendCircle for it and lets that decide what is allowed; a friend or gift
 * that is not found throws a Refusal. listInbox hands out request ids, and acceptGift and
 * ignoreGift take them back through takeGift. Only acceptGift touches the player's balance, and it
 * stores its answer so that a repeat can be served without paying again.
 */
#include "server/social/FriendRoutes.h"

#include "base/Strings.h"
#include "server/game/Turn.h"
#include "server/http/Router.h"
#include "server/social/FriendCircle.h"
#include "server/social/Pictures.h"
#include "server/storage/Database.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace vespry::server::FriendRoutes {
namespace {

// Building the circle also saves acceptances that have fallen due, so even the routes that only
// list may write to the database.
FriendCircle circleOf(World& world, const Request& request) {
    return FriendCircle(world, world.accounts.authenticate(request));
}

const Gift& giftOf(const World& world, std::string_view sku) {
    const Gift* gift = world.rules.gifts.find(sku);
    if (!gift)
        throw Refusal(Status::NOT_FOUND, "there is no such gift");
    return *gift;
}

/// Each gift has an id of its own, so that an old one cannot claim the next.
std::string giftRequestId(const Friendship& friendship) {
    // Friend "f7" with nextGiftAt 5000 gives "f7_5000". The underscore parts the two when takeGift
    // reads the id, so a friend's id must not contain one.
    return fmt::format("{}_{}", friendship.id(), friendship.nextGiftAt);
}

/// Takes the gift that the request names out of the inbox.
const Friendship& takeGift(FriendCircle& circle, const Request& request) {
    const std::string id = request.require("requestIds");
    Friendship& sender = circle.find(split(id, "_").front());
    // The first test refuses a gift that is not due, the second an id from an earlier gift when a
    // newer one has arrived.
    if (!circle.hasGiftFrom(sender) || id != giftRequestId(sender))
        throw Refusal(Status::CONFLICT, "the gift is not in the inbox");
    circle.takeGiftFrom(sender);
    return sender;
}

/// Returns the amount for the client to show.
std::int64_t creditGift(Turn& turn, const Gift& gift) {
    const Level& level = turn.level();
    // The gift's amount is multiplied by the level's: amount 2 at 50 giftCoins pays 100.
    const Coins coins = gift.amount * level.giftCoins;
    switch (gift.reward) {
    case Gift::COINS:
        turn.player.coins += coins;
        return coins;
    case Gift::EXPERIENCE:
        turn.player.xp += gift.amount * level.giftXp;
        return gift.amount * level.giftXp;
    case Gift::MYSTERY: {
        // With 100 coins and a drawn factor of 1.5 this gives 150. It goes to owedCoins rather
        // than coins.
        const Coins drawn = std::llround(static_cast<double>(coins) * turn.world.dice.pick(gift.mysteryFactors));
        turn.player.owedCoins += drawn;
        return drawn;
    }
    case Gift::NOTHING:
        break;
    }
    return 0;
}

Response listFriends(World& world, const Request& request) {
    // In the order of `Relation`, and spelt as the client reads them.
    constexpr std::array LIST_NAMES{"confirmed", "inconming", "pending", "nonNeighbours", "nonPlayingFriends"};
    // Every name gets a list first, so that a relation without friends is sent as an empty list
    // and not left out.
    ValueMap lists;
    for (const char* name : LIST_NAMES)
        lists.set(name, ValueList{});
    const FriendCircle circle = circleOf(world, request);
    for (const Friendship& friendship : circle.all()) {
        const Friend& person = *friendship.person;
        const bool plays = friendship.relation != Relation::NON_PLAYER;
        // The relation's number picks the list; at() throws if Relation outgrows the names.
        lists[LIST_NAMES.at(static_cast<std::size_t>(friendship.relation))].push(
            ValueMap{{"platformId", person.id},
                     {"platform", SOCIAL_PLATFORM},
                     {"name", person.name},
                     {"firstName", firstNameOf(person.name)},
                     {"picture", Pictures::portraitUrl(request.baseUrl, person.id)},
                     {"exp", world.rules.level(person.level).minXp},
                     {"coins", plays ? person.coins : 0}});
    }
    return Response::json(lists);
}

Response listInbox(World& world, const Request& request) {
    const FriendCircle circle = circleOf(world, request);
    ValueList gifts;
    ValueList requests;
    for (const Friendship& friendship : circle.all()) {
        const Friend& person = *friendship.person;
        const ValueMap sender{{"platformId", person.id}, {"platform", SOCIAL_PLATFORM}, {"name", person.name}};
        // A friend adds to at most one of the two lists: gifts need the relation NEIGHBOUR,
        // requests need INCOMING.
        if (circle.hasGiftFrom(friendship)) {
            gifts.push_back(ValueMap{{"requestId", giftRequestId(friendship)},
                                     {"gift", ValueMap{{"skuId", person.gift}}},
                                     {"sender", sender}});
        }
        if (friendship.relation == Relation::INCOMING) {
            requests.push_back(ValueMap{{"requestId", friendship.id() + "_invitation"},
                                        {"neighbour", ValueMap{{"platformId", person.id}}},
                                        {"platform", ValueMap{{"name", SOCIAL_PLATFORM}}},
                                        {"sender", sender}});
        }
    }
    return Response::json(ValueMap{{"gifts", gifts}, {"neighbours", requests}});
}

Response listGiftRecipients(World& world, const Request& request) {
    const FriendCircle circle = circleOf(world, request);
    // Called only for its refusal of an unknown sku; the recipients do not depend on the gift.
    giftOf(world, request.require("sku"));
    ValueList ids;
    for (const Friendship& friendship : circle.all()) {
        if (circle.maySendGiftTo(friendship))
            ids.push_back(friendship.id());
    }
    return Response::json(ValueMap{{std::string(SOCIAL_PLATFORM), ids}});
}

Response sendGift(World& world, const Request& request) {
    FriendCircle circle = circleOf(world, request);
    giftOf(world, request.require("sku"));
    // A friend who is not yet due for another gift is passed over in sendGiftTo, so the same list
    // sent again within the period changes nothing.
    for (const std::string& id : split(request.require("requestIds"), ","))
        circle.sendGiftTo(circle.find(id));
    return Response::done();
}

/// The answer that the account had when it accepted the gift that the request names, until that friend's next gift
/// is in the inbox.
std::optional<Response> earlierAcceptance(World& world, FriendCircle& circle, AccountId account,
                                          const Request& request) {
    const std::string id = request.require("requestIds");
    const Friendship& sender = circle.find(split(id, "_").front());
    // A gift that is ready leaves the decision to takeGift, which checks the id.
    if (circle.hasGiftFrom(sender))
        return std::nullopt;
    Rows earlier =
        world.database.query("SELECT answer FROM accepted_gifts WHERE account = ? AND friend = ? AND request_id = ?",
                             {account, sender.person->id, id});
    if (!earlier.next())
        return std::nullopt;
    return Response{Status::OK, "application/json", earlier.text(0)};
}

/// What the gift is comes from the inbox, whatever sku the request gives. The same request again, a resend or a
/// second press after a lost answer, gets the first answer once more and pays nothing: the game credits a gift only
/// from an answer, and the gift has left the inbox.
Response acceptGift(World& world, const Request& request) {
    Turn turn(world, world.accounts.authenticate(request), request.baseUrl);
    FriendCircle circle(world, turn.account);
    if (auto earlier = earlierAcceptance(world, circle, turn.account, request))
        return *std::move(earlier);
    // The gift leaves the inbox before anything is credited, so a refusal here pays nothing.
    // nextGiftAt has moved on afterwards, which is why the stored answer below is filed under the
    // request's own id and not under giftRequestId.
    const Friendship& sender = takeGift(circle, request);
    const std::int64_t amount = creditGift(turn, giftOf(world, sender.person->gift));
    turn.save();
    // A gift "g" that paid 150 is sent as "g#150".
    Response answer = Response::json(ValueMap{{"sku", fmt::format("{}#{}", sender.person->gift, amount)},
                                              {"giftBackAvailable", circle.maySendGiftTo(sender)}});
    // The body is stored as sent, since a mystery amount comes from the dice and cannot be worked
    // out again.
    world.database.run("REPLACE INTO accepted_gifts VALUES (?, ?, ?, ?)",
                       {turn.account, sender.person->id, request.require("requestIds"), answer.body});
    return answer;
}

// Starts the wait for the next gift just as accepting does. No answer is stored, so a repeat is
// refused by takeGift.
Response ignoreGift(World& world, const Request& request) {
    FriendCircle circle = circleOf(world, request);
    takeGift(circle, request);
    return Response::done();
}

Response invite(World& world, const Request& request) {
    FriendCircle circle = circleOf(world, request);
    for (const std::string& id : split(request.require("requestId"), ","))
        circle.invite(circle.find(id));
    return Response::done();
}

// ACCEPT is a template argument so that both answers can be registered as plain handlers with the
// same signature.
template <bool ACCEPT>
Response answerRequest(World& world, const Request& request) {
    FriendCircle circle = circleOf(world, request);
    circle.answerRequest(circle.find(request.require("senderPlatformId")), ACCEPT);
    return Response::done();
}

} // namespace

void addTo(Router& router) {
    router.get("api/social/getNeighbourInfo", listFriends);
    router.get("api/tabs/inboxMessages", listInbox);
    router.get("api/gift/whitelistBySku", listGiftRecipients);
    router.get("api/gift/send", sendGift);
    router.get("api/gift/accept", acceptGift);
    router.get("api/gift/ignore", ignoreGift);
    router.get("api/neighbour/add", invite);
    router.get("api/neighbour/accept", answerRequest<true>);
    router.get("api/neighbour/ignore", answerRequest<false>);
}

} // namespace vespry::server::FriendRoutes
