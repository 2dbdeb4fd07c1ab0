#pragma once

#include "server/Units.h"

#include <span>
#include <string>
#include <string_view>

namespace vespry::server {

/// How a friend stands to the player. The numbers are stored.
enum class Relation {
    NEIGHBOUR = 0,
    /// The friend has asked to become the player's neighbour.
    INCOMING = 1,
    /// The player has asked the friend.
    PENDING = 2,
    NON_NEIGHBOUR = 3,
    NON_PLAYER = 4,
};

/// One of the made-up people whom every user of the simulated social network has for friends.
struct Friend {
    std::string_view id;
    std::string_view name;
    Relation firstRelation;
    int level = 1;
    Coins coins = 0;
    /// The sku of the gift that the friend sends a neighbour every day; empty for none.
    std::string_view gift;
};

std::span<const Friend> allFriends();

/// One of the friends who play; the same one for the same number.
const Friend& luckyFriend(std::int64_t number);

std::string firstNameOf(std::string_view name);

} // namespace vespry::server
