#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace vespry {

class CButtonExtended;
class CLayoutComposer;
class Image;
class PopupSocialTabFriends;
class Portrait;
class Profile;
class TextField;

/// One row of the friends list, filled anew as the list scrolls: rank, level and coins for the player and the
/// neighbours, and for the others a button to add or invite them. Its name is "friend_" and the person's id.
class FriendContainerCompact : public Sprite {
public:
    FriendContainerCompact(PopupSocialTabFriends& tab, CLayoutComposer& layout, std::shared_ptr<Profile> profile,
                           int index);

    static bool isRanked(int profileType);

    void updateProfile(std::shared_ptr<Profile> profile);
    void setInviteButtonEnabled(bool enabled);
    /// The index in the list; it shows with the next `updateProfile`.
    void setRankPosition(int index) { mFriendPosition = index; }
    int getRankPosition() const { return mFriendPosition; }
    const std::string& getFriendId() const;

private:
    void setProfileType(int type);
    void showStanding(bool ranked);

    std::shared_ptr<Profile> mProfile;
    int mFriendPosition;
    std::shared_ptr<TextField> mNameText;
    std::shared_ptr<Image> mStarIcon;
    std::shared_ptr<Image> mCoinIcon;
    std::shared_ptr<TextField> mCoinsText;
    std::shared_ptr<TextField> mLevelText;
    std::shared_ptr<Portrait> mPortrait;
    std::shared_ptr<CButtonExtended> mInviteButton;
    std::shared_ptr<Image> mRankBadge;
    std::shared_ptr<TextField> mRankText;
};

} // namespace vespry
