/*
 * Keeps the received requests in two vectors, one for invitations and one for gifts, and draws the
 * list from them. An inbox answer adds what is new and rebuilds the rows. A button sends the
 * player's choice as a notification; most choices then drop the request and fade its row, while an
 * accepted gift waits for the server, whose answer either closes the row or turns it into an offer
 * to send something back. Since rows are made anew at each rebuild, whatever has to last is
 * written to the vectors.
 */
#include "slots/social/PopupSocialTabInbox.h"

#include "base/Url.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/graph/SocialFacebook.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/GiftDefinitionMng.h"
#include "slots/social/Portrait.h"
#include "slots/social/RequestContainer.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;

namespace {

constexpr double SECTION_GAP = 30;

// Null means that no such request is held. The pointer leads into the vector, so it must not be
// kept across an insertion or removal.
InboxRequest* findRequest(std::vector<InboxRequest>& requests, const std::string& requestId) {
    const auto found = std::ranges::find(requests, requestId, &InboxRequest::requestId);
    return found == requests.end() ? nullptr : &*found;
}

/// The server lists a request in every answer until it has been dealt with.
void addUnlessHeld(std::vector<InboxRequest>& requests, InboxRequest request) {
    // The held copy wins, because it may already carry the accepted flag and a new message, which
    // the server's entry would replace.
    if (!findRequest(requests, request.requestId))
        requests.push_back(std::move(request));
}

/// Some of these texts take the name as their first argument and some as their second.
std::string messageOf(const Value& entry, int text) {
    // The name is cut before it goes into the sentence, so the sentence itself stays whole: a name
    // of 30 letters becomes its first 28 and the dots.
    const std::string name =
        SocialElements::fitName(entry["sender"]["name"].toText(), SocialElements::FULL_NAME_LETTERS);
    return CTextMng::getInstance().getText(text, name, name);
}

/// The reward type is a key of the rules, and no word for the player. What is drawn for a mystery gift is coins.
std::string rewardWord(const GiftDefinition& gift) {
    const std::string& type = gift.getRewardType();
    // Coins are also the fallback, so a reward type without a branch below reads as coins.
    int word = TID_VESPRY_GIFT_REWARD_COINS;
    if (type == GiftDefinition::REWARD_TYPE_EXP)
        word = TID_VESPRY_GIFT_REWARD_EXPERIENCE;
    else if (type == GiftDefinition::REWARD_TYPE_POWERUP)
        word = TID_VESPRY_GIFT_REWARD_POWERUPS;
    else if (type == GiftDefinition::REWARD_TYPE_ITEM)
        word = TID_VESPRY_GIFT_REWARD_ITEMS;
    return CTextMng::getInstance().getText(word);
}

/// Grouped like every other amount of the game, or as the server wrote it when that is no number.
std::string amountText(const Value& amount) {
    const double number = amount.toNumber();
    return std::isnan(number) ? amount.toText() : PKStringUtils::numberFormat(number);
}

std::shared_ptr<RequestContainer> requestRow(const InboxRequest& request, CLayoutComposer& layout,
                                             const std::string& pictureElement) {
    // The id goes into the row because answers name a request by its id, and the row is looked up
    // by it.
    const auto row = create<RequestContainer>(request.requestId);
    row->addChild(layout.getTiledSprite("area_label", "area_bg"));
    row->addChild(layout.getTextField("text_info", request.message));
    // The sender's id becomes one segment of the path, so it is encoded: a slash in it would
    // otherwise change the address. The portrait shows its placeholder in the meantime.
    row->addChild(create<Portrait>(layout.getArea(pictureElement).rectangle()))
        ->load(SocialFacebook::smGraphUrl + "/" + Url::encode(request.senderId) + "/picture");
    return row;
}

} // namespace

PopupSocialTabInbox::PopupSocialTabInbox(double width, double height)
    : mScrollableContainer(create<InboxList>(0, 0, width, height)) {
    // The list already exists here, so getScrollableContainer can be used before build.
    setName("InboxTab");
    on(SOCIAL_RESPONSE_INBOX, &PopupSocialTabInbox::onInbox);
    on(SOCIAL_ACCEPT_GIFT_RESPONSE, &PopupSocialTabInbox::onGiftAccepted);
    // The answer to a gift sent back closes the row that had stayed open for it.
    on(SOCIAL_REQUEST_GIFT_SENDBACK_RESPONSE,
       [this](const CNotificationData& data) { removeRequest(data["requestId"].toText()); });
}

// Defined here because the header only declares CLayoutComposer, and the unique_ptr members need
// the complete type to delete it.
PopupSocialTabInbox::~PopupSocialTabInbox() = default;

void PopupSocialTabInbox::build() {
    // Both layouts have to exist before buildGraphics runs, which dereferences them for rows and
    // placeholders alike.
    mFriendLayout = std::make_unique<CLayoutComposer>("InboxFriendContainer", CResourceConstants::GROUP_POPUPS);
    mGiftLayout = std::make_unique<CLayoutComposer>("InboxGiftContainer", CResourceConstants::GROUP_POPUPS);
    addChild(mScrollableContainer->getGraphics())->setName("list");
    buildGraphics();
}

void PopupSocialTabInbox::dispose() {
    mScrollableContainer->dispose();
    mFriendLayout.reset();
    mGiftLayout.reset();
    Sprite::dispose();
}

bool PopupSocialTabInbox::shouldRequest() const {
    // The comparison is strict: after a request at 1,000,000 the answer is still no at 1,180,000
    // and yes from then on. The stored time starts at 0, so the first check passes for any server
    // date above the interval.
    return PersistenceFacade::getInstance().getServerDate() - mLastTimeInviteRequested > REQUEST_INTERVAL;
}

void PopupSocialTabInbox::request() {
    // The time is taken when asking and not when the answer arrives, so a slow or lost answer does
    // not make shouldRequest say yes again at once.
    mLastTimeInviteRequested = PersistenceFacade::getInstance().getServerDate();
    send(SOCIAL_REQUEST_INBOX);
}

void PopupSocialTabInbox::removeRequest(const std::string& requestId) {
    // When the id has no row, both vectors stay as they are.
    const auto row = mScrollableContainer->getRequestContainer(requestId);
    if (!row)
        return;
    const auto matches = [&requestId](const InboxRequest& held) { return held.requestId == requestId; };
    // The id alone does not tell which kind of request it is, so both vectors are searched.
    // Erasing before the fade keeps a rebuild from bringing the row back.
    std::erase_if(mInviteRequests, matches);
    std::erase_if(mGiftRequests, matches);
    mScrollableContainer->fadeOut(row);
}

void PopupSocialTabInbox::onInbox(const CNotificationData& data) {
    for (const Value& entry : data["gifts"].list()) {
        addUnlessHeld(mGiftRequests, {.requestId = entry["requestId"].toText(),
                                      .senderId = entry["sender"]["platformId"].toText(),
                                      .message = messageOf(entry, TID_GEN_GIFT_REQUEST_PENDING_TITLE),
                                      .sku = entry["gift"]["skuId"].toText()});
    }
    for (const Value& entry : data["neighbours"].list()) {
        addUnlessHeld(mInviteRequests, {.requestId = entry["requestId"].toText(),
                                        .senderId = entry["neighbour"]["platformId"].toText(),
                                        .message = messageOf(entry, TID_GEN_FRIEND_REQUEST_BODY)});
    }
    buildGraphics();
}

void PopupSocialTabInbox::onGiftAccepted(const CNotificationData& data) {
    const std::string requestId = data["requestId"].toText();
    // Without a gift to return the matter is closed and the row goes. Otherwise the row stays and
    // changes its purpose; if the request is no longer held, there is nothing to change.
    if (!data["giftBack"].truthy()) {
        removeRequest(requestId);
    } else if (InboxRequest* gift = findRequest(mGiftRequests, requestId)) {
        // The flag and the message go into the held request and not just into the row, so that
        // addGiftRow can restore the offer after a rebuild.
        gift->accepted = true;
        // When the rules have no gift with this sku, the message stays as it was.
        if (const auto definition = findDef<GiftDefinition>(data["giftSku"].toText())) {
            gift->message = CTextMng::getInstance().getText(TID_GEN_GIFT_REQUEST_ACCEPTED_TITLE, "",
                                                            amountText(data["amount"]), rewardWord(*definition));
        }
        if (const auto row = mScrollableContainer->getRequestContainer(requestId))
            offerGiftBack(*row, *gift);
    }
    ScreenLockHolder::hide(*this, ScreenLockHolder::SOCIAL);
}

void PopupSocialTabInbox::buildGraphics() {
    // Clearing comes first, because the loops below append a row for each held request, including
    // those already on display.
    mScrollableContainer->clear();
    for (const InboxRequest& invitation : mInviteRequests)
        addFriendRow(invitation);
    if (mInviteRequests.empty()) {
        addPlaceholder("no_requests", "icon_friends_smiling", TID_GEN_NOT_FRIEND_REQUEST_TITLE,
                       TID_GEN_NOT_FRIEND_REQUEST_BODY, TID_GEN_BUTTON_ADD_FRIENDS, [this] {
                           send(SOCIAL_INVITE_FRIENDS);
                           ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
                       });
    }

    // The gap is added whether the sections hold rows or placeholders, so the two stay apart in
    // either case.
    mScrollableContainer->appendGap(SECTION_GAP);
    for (const InboxRequest& gift : mGiftRequests)
        addGiftRow(gift);
    if (mGiftRequests.empty()) {
        addPlaceholder("no_gifts", "icon_gift", TID_GEN_NOT_GIFT_REQUEST_TITLE, TID_GEN_NOT_GIFT_REQUEST_BODY,
                       TID_GEN_BUTTON_SENDGIFT, [this] {
                           // Leads to the gifts tab, where sending starts, instead of sending
                           // anything itself.
                           send(POPUP_TAB_SET_ACTIVE, {{"tab", SocialTab::GIFTS}});
                       });
    }
}

void PopupSocialTabInbox::addFriendRow(const InboxRequest& invitation) {
    // The buttons keep copies of the invitation. A reference into the vector could dangle after an
    // insertion or removal, and removeRequest takes the id by reference while it erases the very
    // element that held it.
    const auto onAccept = [this, invitation] {
        answerFriend(SOCIAL_ACCEPT_NEIGHBOUR, invitation);
        ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
    };
    const auto onIgnore = [this, invitation] { answerFriend(SOCIAL_IGNORE_NEIGHBOUR, invitation); };

    const auto row = requestRow(invitation, *mFriendLayout, "icon_friends");
    row->setName("request_" + invitation.senderId);
    row->addChild(rowButton(*mFriendLayout, "btn_large", "text_btn_add_friends", TID_GEN_BUTTON_ADD_FRIEND, onAccept));
    row->addChild(rowButton(*mFriendLayout, "btn_large_skip", "text_btn_ignore", TID_GEN_BUTTON_SKIP, onIgnore));
    mScrollableContainer->append(row);
}

void PopupSocialTabInbox::answerFriend(Task answer, const InboxRequest& invitation) {
    send(answer, {{"senderPlatformId", invitation.senderId}, {"requestId", invitation.requestId}});
    // The row leaves at once, without waiting for the server's answer.
    removeRequest(invitation.requestId);
}

void PopupSocialTabInbox::addGiftRow(const InboxRequest& gift) {
    // Accepting leaves the row in place, because only the answer tells whether a gift can be sent
    // back; onGiftAccepted then decides what becomes of it.
    const auto onAccept = [this, gift] {
        send(SOCIAL_ACCEPT_GIFT, {{"sku", gift.sku}, {"requestId", gift.requestId}});
    };
    const auto onIgnore = [this, gift] {
        send(SOCIAL_IGNORE_GIFT, {{"requestId", gift.requestId}});
        removeRequest(gift.requestId);
    };

    const auto row = requestRow(gift, *mGiftLayout, "area_profile");
    row->setName("gift_" + gift.senderId);
    // offerGiftBack looks the button up by this name, so the two strings have to agree.
    row->addChild(rowButton(*mGiftLayout, "btn_common", "text_btn_send", TID_GEN_BUTTON_ACCEPT, onAccept))
        ->setName("btn_accept");
    row->addChild(rowButton(*mGiftLayout, "btn_skip", "text_btn_skip", TID_GEN_BUTTON_SKIP, onIgnore));
    row->addChild(mGiftLayout->getImageAndAdjustSize("icon_gift", "", "", false));
    // A gift accepted before the rebuild goes straight back to its offer. This has to follow the
    // lines above, since it changes the text and the button they add.
    if (gift.accepted)
        offerGiftBack(*row, gift);
    mScrollableContainer->append(row);
}

// Converts a finished gift row in place: the text, the label and the trigger of the accept button
// are replaced, and the skip button stays as it is.
void PopupSocialTabInbox::offerGiftBack(RequestContainer& row, const InboxRequest& gift) {
    row.childByName<TextField>("text_info")->setText(gift.message);
    const auto button = row.childByName<CButtonExtended>("btn_accept");
    CTextMng::getInstance().setText(button, TID_GEN_BUTTON_SENDBACK);
    button->setTrigger(SocialElements::unlessDragged(*mScrollableContainer, [this, gift] {
        // The recipient is known here, so the whitelist step of the gifts tab is not needed. The
        // original request's id goes along to link the return to it.
        send(SOCIAL_REQUEST_GIFT_SEND,
             {{"to", gift.senderId}, {"sku", gift.sku}, {"giftBack", true}, {"fromRequestId", gift.requestId}});
    }));
}

void PopupSocialTabInbox::addPlaceholder(const char* name, const char* icon, int title, int body, int label,
                                         ButtonAction action) {
    const CTextMng& texts = CTextMng::getInstance();
    // Both sections take their placeholder from the friend layout, whose elements marked $empty
    // are meant for it; the icon and the texts make the difference.
    CLayoutComposer& layout = *mFriendLayout;
    const auto box = create<RequestContainer>();
    box->setName(name);
    box->addChild(layout.getTiledSprite("area_label$empty", "area_bg"));
    box->addChild(layout.getTextField("text_title", texts.getText(title)));
    box->addChild(layout.getTextField("text_info$empty", texts.getText(body)));
    box->addChild(rowButton(layout, "btn_large$empty", "text_btn_add_friends$empty", label, std::move(action)))
        ->setName("btn_large");
    box->addChild(layout.getImageAndAdjustSize("icon_friends$empty", icon, "", false));
    mScrollableContainer->append(box);
}

std::shared_ptr<CButtonExtended> PopupSocialTabInbox::rowButton(CLayoutComposer& layout, const std::string& element,
                                                                const std::string& labelElement, int label,
                                                                ButtonAction action) const {
    const auto button = layout.getButton(element, labelElement);
    CTextMng::getInstance().setText(button, label);
    // The wrapper refers to the list, which therefore has to live as long as the button can be
    // pressed.
    button->setTrigger(SocialElements::unlessDragged(*mScrollableContainer, std::move(action)));
    return button;
}

} // namespace vespry
