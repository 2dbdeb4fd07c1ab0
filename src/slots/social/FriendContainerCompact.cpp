/*
 * Builds the parts of a row once from a layout, then fills them again for whichever profile the
 * row is given. `updateProfile` is the one way in: it stores the profile, writes name and picture,
 * and lets the profile's type choose between the ranked look and the button. The helpers below it
 * read the stored profile, so they work only once it is set.
 */
#include "slots/social/FriendContainerCompact.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/profile/FriendProfile.h"
#include "slots/social/PopupSocialTabFriends.h"
#include "slots/social/Portrait.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

#include <cmath>
#include <utility>

namespace vespry {

FriendContainerCompact::FriendContainerCompact(PopupSocialTabFriends& tab, CLayoutComposer& layout,
                                               std::shared_ptr<Profile> profile, int index)
    : mFriendPosition(index) {
    addChild(layout.getTiledSprite("area_label"));
    mNameText = addChild(layout.getTextField("text_name", ""));
    mStarIcon = addChild(layout.getImageAndAdjustSize("icon_star", "", "", false));
    mCoinIcon = addChild(layout.getImageAndAdjustSize("icon_coin", "", "", false));
    mCoinsText = addChild(layout.getTextField("text_value", ""));
    mLevelText = addChild(layout.getTextField("text_experience_value", ""));
    mPortrait = addChild(create<Portrait>(layout.getArea("area_profile").rectangle()));
    mInviteButton = addChild(SocialElements::libraryButton("btn_social_l", "btn_large_social", layout, "btn_social_l"));
    // The trigger looks up `mProfile` when it fires, so a row that has been refilled invites the
    // person it shows now. It holds `tab` by reference, so the tab must outlive the row.
    mInviteButton->setTrigger(
        SocialElements::unlessDragged(tab.getScrollableContainer(), [this, &tab] { tab.onInviteTouch(*mProfile); }));
    mRankBadge = addChild(layout.getImageWithoutPooling("area_neighbours", "area_number"));
    mRankText = addChild(layout.getTextField("text_number", ""));
    // Comes last because it writes into the parts created above and reads `mFriendPosition`.
    updateProfile(std::move(profile));
}

bool FriendContainerCompact::isRanked(int profileType) {
    return profileType == Profile::TYPE_PLAYER || profileType == Profile::TYPE_NEIGHBOUR;
}

// The profile must not be null: it is dereferenced at once, and `getFriendId` reads it for the
// row's name.
void FriendContainerCompact::updateProfile(std::shared_ptr<Profile> profile) {
    mProfile = std::move(profile);
    setName("friend_" + getFriendId());
    mNameText->setText(SocialElements::fitName(mProfile->getPlayerFirstName()));
    mPortrait->load(mProfile->getPictureUrl());
    showStanding(isRanked(mProfile->getProfileType()));
    // The cast gives null for a profile that is not a `FriendProfile`, and the button is then
    // disabled.
    const auto* asFriend = dynamic_cast<const FriendProfile*>(mProfile.get());
    setInviteButtonEnabled(asFriend && !asFriend->invited());
    // Must follow the line above: for a pending profile it disables the button again, even if
    // `invited()` is still false.
    setProfileType(mProfile->getProfileType());
}

void FriendContainerCompact::showStanding(bool ranked) {
    // A figure that is NaN, or that belongs to an unranked person, becomes a blank, which also
    // wipes what the row's previous person left there.
    const auto figure = [ranked](double value) {
        return ranked && !std::isnan(value) ? CTextMng::truncate(value) : " ";
    };
    mRankBadge->setTexture(CResourceMng::getInstance().getTexture(ranked ? "area_number" : "area_neighbours",
                                                                  CResourceConstants::GROUP_POPUPS));
    // Positions count from zero, so index 0 shows as "1".
    mRankText->setText(ranked ? std::to_string(mFriendPosition + 1) : " ");
    mCoinsText->setText(figure(mProfile->getCoins()));
    mLevelText->setText(figure(mProfile->getXPLevel()));
    mStarIcon->setVisible(ranked);
    mCoinIcon->setVisible(ranked);
}

void FriendContainerCompact::setProfileType(int type) {
    const CTextMng& texts = CTextMng::getInstance();
    // The player and neighbours match none of these types; their button is hidden and keeps its
    // old caption.
    mInviteButton->setVisible(type == Profile::TYPE_NON_NEIGHBOUR || type == Profile::TYPE_NON_PLAYER ||
                              type == Profile::TYPE_PENDING);
    if (type == Profile::TYPE_NON_NEIGHBOUR) {
        texts.setText(mInviteButton, TextIDs::TID_GEN_BUTTON_ADD);
    } else if (type == Profile::TYPE_NON_PLAYER) {
        texts.setText(mInviteButton, TextIDs::TID_GEN_BUTTON_INVITE);
    } else if (type == Profile::TYPE_PENDING) {
        texts.setText(mInviteButton, TextIDs::TID_VESPRY_LOBBY_SENT_BUTTON);
        setInviteButtonEnabled(false);
    }
}

void FriendContainerCompact::setInviteButtonEnabled(bool enabled) {
    mInviteButton->setEnabled(enabled);
}

const std::string& FriendContainerCompact::getFriendId() const {
    return mProfile->getID();
}

} // namespace vespry
