#pragma once

#include <string>

namespace vespry {

/// Something that waits in the inbox: a gift, or a friend's wish to become a neighbour.
struct InboxRequest {
    std::string requestId;
    /// On the social network.
    std::string senderId;
    std::string message;
    /// Only gifts have these two.
    std::string sku = {};
    bool accepted = false;
};

} // namespace vespry
