/*
 * Translates each event of the page, chosen by its task name, into a task for the game. Payments
 * and gifts also reach the game server, through the two functions handed over at construction.
 * Names that match no branch are ignored after the trace. The one piece of state is a flag that
 * lets a first friend list through and holds back later ones.
 */
#include "slots/online/connector/PageAnswers.h"

#include "core/net/Browser.h"
#include "core/net/game/Server.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/TaskSender.h"
#include "core/utils/PKDebug.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/GiftDefinitionMng.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

PageAnswers::PageAnswers(TaskSender& game, ServerCalls server) : mGame(game), mServer(std::move(server)) {}

void PageAnswers::handle(const BrowserEvent& event) {
    PKDebug::traceCh(Server::SERVER_CHANNEL, "onBrowserResponse");
    const auto& [task, data] = event;
    if (task == "purchaseCreditsStatus") {
        // Zero means that the payment was cancelled. Any other status only starts the wait for the
        // purchase, and nothing is credited here.
        if (data["status"].toNumber() == 0)
            mGame.send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL);
        else
            mServer.awaitPurchase();
    } else if (task == "acceptGift") {
        acceptGift(data);
    } else if (task == "friendList") {
        // `exchange` sets the flag and returns its old value. This branch and the next share it,
        // so whichever event comes first is announced and later ones of either kind are not.
        if (!std::exchange(mFriendListLoaded, true))
            mGame.send(SERVER_FRIENDS_RECEIVED, {{"data", data}});
    } else if (task == "friendsFromPlatform") {
        if (!std::exchange(mFriendListLoaded, true))
            mGame.send(SERVER_FRIENDS_BAR);
    } else if (task == "refreshFriendsFromServer") {
        // Neither reads nor sets the flag, so a refresh gets through however often it comes.
        mGame.send(SERVER_FRIENDS_BAR);
    } else if (task == "updateInboxCounter") {
        mGame.send(BROWSER_UNREAD_MESSAGES_RESPONSE, {{"unreadCount", data["count"]}});
    } else if (task == "giftSentToFriend") {
        mGame.send(BROWSER_GIFT_SENT_ACTION_OK, {{"platformId", data["platformId"]}, {"sku", data["sku"]}});
    } else if (task == "giftSentToFriendFailed") {
        mGame.send(BROWSER_GIFT_SENT_ACTION_FAIL, {{"platformId", data["platformId"]}, {"sku", data["sku"]}});
    } else if (task == "inviteCancelled") {
        mGame.send(BROWSER_INVITE_CANCELLED, {{"platformId", data["platformId"]}, {"isPlayer", data["isPlayer"]}});
    } else if (task == "likePopupClosed") {
        mGame.send(SERVER_ISFAN);
    }
}

void PageAnswers::acceptGift(const Value& gift) {
    if (ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer()) {
        // The gift is given before the HUD is told to update, so that the update can show what the
        // player now holds.
        rules<GiftDefinitionMng>().giveGiftTo(gift["sku"].toText(), *player, gift["subSku"].toText());
        mGame.send(UPDATE_HUD, {{"useAnimations", true}});
    }
    // Outside the condition: the report does not depend on a player, only the giving does.
    mServer.reportGift(gift);
}

} // namespace vespry
