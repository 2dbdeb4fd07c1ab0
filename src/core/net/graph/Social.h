#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <string>
#include <vector>

namespace vespry {

/// An answer of a `Social` client.
struct SocialEvent {
    /// {"_cmd": the name of the request, "_dat": its answer}
    Value params;
};

/// A direct client of a social network's web interfaces. Each request answers later, with one event. This base knows
/// no network and answers nothing.
class Social {
public:
    static constexpr char SOCIAL_CHANNEL[] = "Social";

    virtual ~Social() = default;

    virtual bool isConnected() const { return false; }
    virtual void getFriendList() {}
    /// The friends who play the game.
    virtual void getAppFriendList() {}
    virtual void getUserInfo(const std::vector<std::string>& /*userIds*/) {}
    virtual void isFan(const std::string& /*userId*/, const std::string& /*pageId*/) {}

    Signal<const SocialEvent&> onSocialResponse;
};

} // namespace vespry
