/*
 * Fills the friends tab in two stages. The first reads the quotas from the settings, lays out the
 * fixed parts and creates the scroll list; the second turns the loaded profiles into one ordered
 * vector, makes a few rows for its head and hands both to the list. The second stage depends on
 * the first, because it uses both the list and the quotas. Invitations leave as notifications with
 * the screen lock shown, and the answer disables the buttons of rows that show invited people.
 */
#include "slots/social/PopupSocialTabFriends.h"

#include "base/Numbers.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/Profile.h"
#include "slots/rules/SettingsDef.h"
#include "slots/social/FriendContainerCompact.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

/// Enough for a view of up to three rows.
constexpr int FRIEND_ROWS = 4;
constexpr double SCROLL_BAR_ROOM = 10;

// An XP of NaN counts as 0. NaN compares false with every number, so leaving it in would break the
// strict weak ordering that the sort relies on.
double rankingXP(const std::shared_ptr<Profile>& profile) {
    return std::isnan(profile->getXP()) ? 0 : profile->getXP();
}

} // namespace

PopupSocialTabFriends::PopupSocialTabFriends() {
    setName("FriendsTab");
    on(BUILD_FRIENDS_BAR, [this] { refreshIfStale(); });
    on(SOCIAL_INVITE_FRIENDS_RESPONSE, &PopupSocialTabFriends::onFriendsInvited);
}

void PopupSocialTabFriends::build() {
    const auto settings = PersistenceFacade::getInstance().getSettings();
    const double ratio = settings->getFriendsBarNonNeighbourPerNonPlayingRatio();
    // The ratio divides one number of slots between two groups: 10 slots at a ratio of 0.5 give 5
    // to each. precomputeFriends reads both results later.
    mNonNeighbourQuota = toInt(settings->getFriendsBarNonNeighbourSlots() * ratio);
    mNonPlayerQuota = toInt(settings->getFriendsBarNonNeighbourSlots() * (1 - ratio));

    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer layout("FriendsTab", CResourceConstants::GROUP_POPUPS);
    addChild(layout.getImageAndAdjustSize("icon_friends", "icon_friends_smiling", "", false));
    addChild(layout.getTextField("text_invite_friends", texts.getText(TextIDs::TID_GEN_INVITE_BUBBLE_BODY)));

    const auto invite =
        addChild(SocialElements::libraryButton("btn_social_l", "btn_large_social", layout, "btn_social_l"));
    // libraryButton has already named the button after its place in the layout, so this name has
    // to be set afterwards.
    invite->setName("btn_invite_friends");
    texts.setText(invite, TextIDs::TID_VESPRY_INVITE_FRIENDS);
    invite->setTrigger([this] { onInviteFriendsTouch(); });

    addChild(layout.getTiledSprite("area_bg"));
    const Rect view = layout.getArea("area_friends").rectangle();
    // The list is wider than its area by SCROLL_BAR_ROOM: an area 300 wide gives a list of 310.
    mScrollableContainer =
        create<PopupSocialTabFriendsScroll>(view.x, view.y, view.width + SCROLL_BAR_ROOM, view.height);
    addChild(mScrollableContainer->getGraphics())->setName("list");
}

void PopupSocialTabFriends::buildGraphics() {
    std::vector<std::shared_ptr<Profile>> friends = precomputeFriends();
    CLayoutComposer layout("FriendContainer", CResourceConstants::GROUP_POPUPS);
    PopupSocialTabFriendsScroll::Rows rows;
    // 2 friends give 2 rows and 50 give 4, which the list then reuses for the other entries. The
    // rows must be made before the vector is moved away below.
    for (int index = 0; index < std::min<int>(FRIEND_ROWS, friends.size()); ++index)
        rows.push_back(create<FriendContainerCompact>(*this, layout, friends[index], index));
    mScrollableContainer->build(std::move(rows), std::move(friends));
    FriendsDependentTab::buildGraphics();
}

std::vector<std::shared_ptr<Profile>> PopupSocialTabFriends::precomputeFriends() const {
    const PersistenceFacade::Profiles profiles = PersistenceFacade::getInstance().getProfiles();
    std::vector<std::shared_ptr<Profile>> friends;
    for (const auto& [id, profile] : profiles) {
        if (FriendContainerCompact::isRanked(profile->getProfileType()))
            friends.push_back(profile);
    }
    // Highest XP first. The sort is stable, so equal XP keeps the order of the profiles container.
    // It runs before the appends, which leaves the suggestions below the ranking whatever their
    // XP.
    std::ranges::stable_sort(friends, std::greater{}, rankingXP);

    // Even a quota of 0 admits one.
    const auto append = [&](int type, int quota) {
        int count = 0;
        for (const auto& [id, profile] : profiles) {
            if (profile->getProfileType() != type)
                continue;
            friends.push_back(profile);
            if (++count >= quota)
                break;
        }
    };
    append(Profile::TYPE_NON_NEIGHBOUR, mNonNeighbourQuota);
    append(Profile::TYPE_NON_PLAYER, mNonPlayerQuota);
    return friends;
}

void PopupSocialTabFriends::onInviteFriendsTouch() {
    send(SOCIAL_INVITE_FRIENDS);
    ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
}

void PopupSocialTabFriends::onInviteTouch(const Profile& profile) {
    send(SOCIAL_INVITE_FRIENDS, {{"to", profile.getID()}, {"platform", profile.mPlatform}});
    ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
}

void PopupSocialTabFriends::onFriendsInvited(const CNotificationData& data) {
    for (const Value& id : data["uids"].list()) {
        // A row is matched by the friend it shows at this moment, since scrolling gives rows new
        // entries.
        for (const auto& row : mScrollableContainer->rows()) {
            if (row->getFriendId() == id.toText())
                row->setInviteButtonEnabled(false);
        }
    }
}

void PopupSocialTabFriends::dispose() {
    // The list exists only once build has run, so a tab disposed before that has none.
    if (mScrollableContainer)
        mScrollableContainer->dispose();
    Sprite::dispose();
}

} // namespace vespry
