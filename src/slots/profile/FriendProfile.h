#pragma once

#include "slots/profile/Profile.h"

namespace vespry {

/// A friend on the social network, read from one record of the friends answer.
class FriendProfile : public Profile {
public:
    using Profile::Profile;

    void readJson(const Value& record) override;

    /// Whether the player has invited this friend since the profile was made.
    bool invited() const { return mInvited; }
    void setInvited(bool invited) { mInvited = invited; }

private:
    bool mInvited = false;
};

} // namespace vespry
