/*
 * Offers two ways to invite: a row of randomly picked friends who are asked directly, and a button
 * that opens the page's own dialog. `build` fills `mSelectedFriends` through `pickFriends`, and
 * the invite handlers turn that list, or the lack of one, into a task for the external connector.
 * Both handlers send a tracking event and then close the popup. `mUseAsInactivity` selects the
 * product names for tracking and whether the game is paused while the popup is open.
 */
#include "slots/social/PopupInviteFriends.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/resources/CResourceConstants.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/Profile.h"
#include "slots/social/Portrait.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

#include <string>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace GameMetricsConstants;

namespace {

constexpr std::size_t LETTERS_UNDER_PORTRAIT = 10;

// Fills in what both invitations share; the caller may add more fields before sending it.
Pooled<CTrackingNotificationData> invitationEvent(const char* product) {
    auto event = pooled<CTrackingNotificationData>();
    event->group = PKMetricsConstants::GROUP_SOCIAL;
    event->event = PKMetricsConstants::EVENT_INVITE;
    event->label = PKMetricsConstants::LABEL_STARTED;
    event->product = product;
    return event;
}

// Without a connector the task is dropped silently, while the callers still track the invitation
// and close the popup.
void requestPageTask(std::string_view task, const Value& data) {
    if (IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector())
        connector->requestTask(task, data);
}

} // namespace

PopupInviteFriends::PopupInviteFriends(bool useAsInactivity)
    : CPopup(LAYOUT_MEDIUM), mUseAsInactivity(useAsInactivity) {}

void PopupInviteFriends::build() {
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer layout("PopupFriendsInvite", CResourceConstants::GROUP_POPUPS);
    addContentElement(layout.getImageWithoutPooling("icon_money_friends"));
    addContentElement(layout.getImageWithoutPooling("area_speech"));
    addContentElement(layout.getTextField("text_info1", texts.getText(TextIDs::TID_GEN_IDLE_POPUP_B_BODY1)));
    addContentElement(layout.getTextField("text_info2", texts.getText(TextIDs::TID_GEN_IDLE_POPUP_B_BODY2)));
    // Adds the cards to the content and also decides whom the invite button below will ask.
    pickFriends(layout.getArea("area_friends").rectangle());

    const auto inviteShown = SocialElements::libraryButton("btn_social_m", "btn_social", layout, "btn_social");
    texts.setText(inviteShown, TextIDs::TID_GEN_BUTTON_INVITE);
    inviteShown->setTrigger([this] {
        // Like the frame's own buttons, it rests during the effects.
        if (getState() == STATE_OPENED)
            onInviteSelectedFriends();
    });
    addContentElement(inviteShown);

    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    addButton(
        library.getButton("btn_social_xl", "txt_btn_social_xl", "btn_large_social"),
        texts.getText(TextIDs::TID_GEN_BUTTON_INVITEFRIEND), [this] { onInvite(); }, SlotsSoundList::FX_CLICK);

    setTitle(texts.getText(TextIDs::TID_GEN_IDLE_POPUP_B_TITLE));
    addCloseButton();
    if (mUseAsInactivity)
        setOpenEffect(OPEN_EFFECT_NONE);
    finishBuild();
}

// Fits as many cards as the row can hold and spreads them with equal gaps, including one at either
// end. A row 500 wide with frames of 120 gets 4 slots, which leaves 20 to share among 5 gaps of 4
// each.
void PopupInviteFriends::pickFriends(const Rect& row) {
    CLayoutComposer box("PopupInviteFriendBox", CResourceConstants::GROUP_POPUPS);
    const Rect frame = box.getArea("area_profile").rectangle();
    const int slots = toInt(row.width / frame.width);
    const double gap = (row.width - frame.width * slots) / (slots + 1);

    // A list of its own, so that picked friends can be struck off without touching the facade's
    // profiles.
    std::vector<std::shared_ptr<Profile>> candidates;
    for (const auto& [id, profile] : PersistenceFacade::getInstance().getProfiles(Profile::TYPE_NON_PLAYER))
        candidates.push_back(profile);

    // With fewer candidates than slots the loop ends early. The gaps were worked out for a full
    // row, so the cards then fill it from the left and the rest stays empty.
    for (int slot = 0; slot < slots && !candidates.empty(); ++slot) {
        const auto picked = candidates.begin() + Runtime::current().random().below(static_cast<int>(candidates.size()));
        // The reference is to the profile itself, which `mSelectedFriends` now shares in owning,
        // so it stays valid after the erase below.
        const Profile& profile = *mSelectedFriends.emplace_back(*picked);
        // Keeps the same friend from being drawn twice.
        candidates.erase(picked);

        const auto card = create<Sprite>();
        // With a gap of 4 and frames of 120, slot 0 starts at 4 and slot 1 at 128 from the row's
        // left edge.
        card->setPosition(row.x + gap * (slot + 1) + frame.width * slot, row.y);
        card->addChild(create<Portrait>(frame))->load(profile.getPictureUrl());
        card->addChild(box.getTextField("text_name",
                                        SocialElements::fitName(profile.getPlayerFirstName(), LETTERS_UNDER_PORTRAIT)));
        addContentElement(card);
    }
}

// The products ending in 1 mark this button, those ending in 2 the one for the picked friends, so
// tracking can tell them apart.
void PopupInviteFriends::onInvite() {
    openInvitationDialog();
    send(TRACK, invitationEvent(mUseAsInactivity ? PRODUCT_SOCIAL_INVITE_PLACE_POPUP_INACTIVITY_1
                                                 : PRODUCT_SOCIAL_INVITE_PLACE_POPUP_SESSION_START_1));
    onClose();
}

// The event is sent even when nobody was picked, with a value of 0; the player then gets the
// dialog instead of a direct request.
void PopupInviteFriends::onInviteSelectedFriends() {
    const char* product = mUseAsInactivity ? PRODUCT_SOCIAL_INVITE_PLACE_POPUP_INACTIVITY_2
                                           : PRODUCT_SOCIAL_INVITE_PLACE_POPUP_SESSION_START_2;
    const auto event = invitationEvent(product);
    event->productDetail = PRODUCT_DETAILS_SOCIAL_NEW_PLAYER;
    event->params().set("value", static_cast<int>(mSelectedFriends.size()));
    send(TRACK, event);

    if (mSelectedFriends.empty()) {
        openInvitationDialog();
    } else {
        // The ids are copied out as one text, such as "12,34" for two friends, before closing the
        // popup can lead to `extendedDestroy` and empty the list.
        std::vector<std::string> ids;
        for (const auto& profile : mSelectedFriends)
            ids.push_back(profile->getID());
        const CTextMng& texts = CTextMng::getInstance();
        requestPageTask("inviteFriend", ValueMap{{"platformId", join(ids, ",")},
                                                 {"title", texts.getText(TextIDs::TID_VESPRY_FRIEND_REQUEST_TITLE)},
                                                 {"message", texts.getText(TextIDs::TID_VESPRY_FRIEND_REQUEST_BODY)},
                                                 {"source", product}});
    }
    onClose();
}

// Full screen is given up before the page is asked for its dialog. Both invite handlers can end up
// here.
void PopupInviteFriends::openInvitationDialog() {
    send(REMOVE_FULL_SCREEN);
    requestPageTask("open", ValueMap{{"name", "invite"}});
}

// Both invite handlers close through here too, so the game is resumed whichever button was used.
// It must stay paired with the pause in `extendedOpenPostAnimation`, under the same flag.
void PopupInviteFriends::onClose(CButtonExtended* button) {
    if (mUseAsInactivity)
        send(APPLICATION_UNPAUSE);
    CPopup::onClose(button);
}

void PopupInviteFriends::extendedOpenPostAnimation() {
    if (mUseAsInactivity)
        send(APPLICATION_PAUSE);
}

// Lets go of the shared profiles before the base class tears down the rest.
void PopupInviteFriends::extendedDestroy() {
    mSelectedFriends.clear();
    CPopup::extendedDestroy();
}

} // namespace vespry
