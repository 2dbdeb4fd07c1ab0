#pragma once

#include "slots/social/FriendsDependentTab.h"
#include "slots/social/PopupSocialTabFriendsScroll.h"

#include <memory>
#include <vector>

namespace vespry {

class Profile;

/// The player and the neighbours, ranked by experience, and after them some friends to add or invite.
class PopupSocialTabFriends : public FriendsDependentTab {
public:
    PopupSocialTabFriends();

    void build();
    void buildGraphics() override;
    PopupSocialTabFriendsScroll& getScrollableContainer() const { return *mScrollableContainer; }
    /// What a row's button does.
    void onInviteTouch(const Profile& profile);
    void dispose() override;

private:
    std::vector<std::shared_ptr<Profile>> precomputeFriends() const;
    void onInviteFriendsTouch();
    void onFriendsInvited(const CNotificationData& data);

    int mNonNeighbourQuota = 0;
    int mNonPlayerQuota = 0;
    std::shared_ptr<PopupSocialTabFriendsScroll> mScrollableContainer;
};

} // namespace vespry
