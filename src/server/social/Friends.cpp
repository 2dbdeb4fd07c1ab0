/*
 * Holds the fixed table of made-up friends and answers lookups over it. The table is built at
 * compile time, so the span and references handed out stay valid for the whole run. Its order
 * matters: luckyFriend relies on those who do not play standing together at the end.
 */
#include "server/social/Friends.h"

#include <algorithm>
#include <array>

namespace vespry::server {
namespace {

constexpr std::string_view COIN_GIFT = "gift_coins_01_01";
constexpr std::string_view MYSTERY_GIFT = "gift_mystery_01";

/// Those who play come first.
constexpr auto FRIENDS = std::to_array<Friend>({
    {"amara", "Amara Okafor", Relation::NEIGHBOUR, 24, 4'820'500, COIN_GIFT},
    {"bruno", "Bruno Castell", Relation::NEIGHBOUR, 12, 763'200, MYSTERY_GIFT},
    {"chiyo", "Chiyo Hanada", Relation::NEIGHBOUR, 7, 215'840, COIN_GIFT},
    {"dexter", "Dexter Vale", Relation::NEIGHBOUR, 3, 48'100},
    {"elsie", "Elsie Marlow", Relation::INCOMING, 31, 9'150'000, MYSTERY_GIFT},
    {"farid", "Farid Nasser", Relation::INCOMING, 9, 340'760},
    {"greta", "Greta Lindqvist", Relation::PENDING, 16, 1'402'300, COIN_GIFT},
    {"hugo", "Hugo Ferreira", Relation::NON_NEIGHBOUR, 5, 96'420},
    {"indira", "Indira Rao", Relation::NON_NEIGHBOUR, 19, 2'277'900, COIN_GIFT},
    {"jonas", "Jonas Whitlock", Relation::NON_PLAYER, 1, 20'000},
    {"keiko", "Keiko Brandt", Relation::NON_PLAYER, 1, 20'000},
    {"luca", "Luca Moretti", Relation::NON_PLAYER, 1, 20'000},
});

} // namespace

std::span<const Friend> allFriends() {
    return FRIENDS;
}

const Friend& luckyFriend(std::int64_t number) {
    // The index of the first non-player is also the number of players, here 9, so number 20 gives
    // index 2, chiyo. The cast turns a negative number into a large positive one, which keeps the
    // index in range.
    const auto players = std::ranges::find(FRIENDS, Relation::NON_PLAYER, &Friend::firstRelation) - FRIENDS.begin();
    return FRIENDS[static_cast<std::size_t>(number) % static_cast<std::size_t>(players)];
}

std::string firstNameOf(std::string_view name) {
    // Without a space, find gives npos and substr keeps the whole name.
    return std::string(name.substr(0, name.find(' ')));
}

} // namespace vespry::server
