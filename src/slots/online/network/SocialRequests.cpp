#include "slots/online/network/SocialRequests.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "core/config/Config.h"
#include "core/net/platform/GameSettings.h"
#include "core/net/servlet/FriendCommands.h"
#include "core/net/social/FacebookMobileCommands.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "services/social/SocialSdk.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/network/ConnectedServices.h"
#include "slots/online/network/SlotsNetworkAndroid.h"
#include "slots/profile/Profile.h"
#include "texts/common.h"
#include "texts/network.h"

#include <string>
#include <utility>
#include <vector>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// Whom the player picked in the app-request dialog, in the forms that the servlets take.
struct Recipients {
    explicit Recipients(const Value& answer) {
        for (const Value& recipient : answer["to"].list()) {
            ids.push_back(recipient.toText());
            generatedRequests.set(answer["request"].toText() + "_" + ids.back(), ids.back());
        }
    }

    std::string asText() const { return join(ids, ","); }

    std::vector<std::string> ids;
    ValueMap generatedRequests;
};

} // namespace

SocialRequests::SocialRequests(SlotsNetworkAndroid& network, const ConnectedServices& services)
    : mNetwork(network), mServices(services) {}

template <class Command, class... Arguments>
void SocialRequests::call(ReplyHandler onReply, const char* servlet, const Arguments&... arguments) {
    attempt<Command>(
        std::move(onReply), [this] { unlockScreen(); }, servlet, arguments...);
}

template <class Command, class... Arguments>
void SocialRequests::attempt(ReplyHandler onReply, std::function<void()> onFailure, const char* servlet,
                             const Arguments&... arguments) {
    // An answer that comes after a change of account is the old account's: its screens are gone by then, and the new
    // account has asked for its own. It ends as one that failed; what the server did with the request stays with the
    // account that asked, and comes with its next profile.
    const std::string asker = loggedAccount();
    const auto onCompleted = [this, asker, onReply = std::move(onReply), onFailure](const URLEvent& event) {
        if (loggedAccount() != asker)
            failForAnotherAccount(onFailure);
        else if (onReply)
            onReply(event.getResponse());
    };
    const auto onFailed = [this, asker, onFailure = std::move(onFailure)](const URLEvent&) {
        if (loggedAccount() != asker)
            failForAnotherAccount(onFailure);
        else
            onFailure();
    };
    mNetwork.send(create<Command>(servlet, arguments..., mNetwork.platforms().game(),
                                  URLListeners{onCompleted, onFailed, onFailed}));
}

void SocialRequests::failForAnotherAccount(const std::function<void()>& onFailure) {
    // The lock that the old account's request showed went with the change of account, since nobody can change account
    // behind it: a lock up now is the new account's, and only its own requests' ends lift it.
    const bool wasHeldBack = std::exchange(mUnlockHeldBack, true);
    onFailure();
    mUnlockHeldBack = wasHeldBack;
}

void SocialRequests::unlockScreen() {
    if (!mUnlockHeldBack)
        ScreenLockHolder::hide(mNetwork, ScreenLockHolder::SOCIAL);
}

std::string SocialRequests::loggedAccount() const {
    const GameSettings& game = mNetwork.platforms().game();
    return game.getUserId().value_or("") + "@" + game.getLoggedPlatform().value_or("");
}

void SocialRequests::requestNeighbours() {
    const auto onReply = [this](const Value& reply) {
        mNetwork.send(SERVER_FRIENDS_RECEIVED, {{"cmd", "friends"}, {"data", reply}});
        unlockScreen();
    };
    call<GetNeighboursCommand>(onReply, "api/social/getNeighbourInfo");
}

void SocialRequests::checkIsFan() {
    const auto answer = [this](const Value& likes) {
        mNetwork.send(SERVER_ISFAN_RECEIVED, {{"cmd", "isFan"}, {"data", likes}});
    };
    mNetwork.send(create<isFanFacebookMobileCommand>(
        mNetwork.platforms().require(Platform::FACEBOOK).getUserId().value_or(""), Config::APP_FAN_PAGE_ID,
        [answer](const URLEvent& event) { answer(event.getResponse()); }, [answer](const URLEvent&) { answer({}); }));
}

void SocialRequests::postFeed(const Value& feed) {
    mNetwork.send(create<PostFeedFacebookMobileCommand>(
        ValueMap{{"app_id", Config::APP_ID_FACEBOOK},
                 {"display", "touch"},
                 {"picture", feed["urlImage"]},
                 {"link", feed["urlLink"]},
                 {"name", feed["title"]},
                 {"description", feed["text"]},
                 {"caption", feed["caption"]},
                 {"actions", Json::write(ValueMap{{"name", feed["urlText"]}, {"link", feed["urlLink"]}})}}));
}

void SocialRequests::showLikePage() {
    const std::string url = Config::SERVER_URL + "like.jsp?" + CResourceMng::getInstance().getResolutionExtension();
    mNetwork.socialSdk().openPage(mLikePage, url, [this](const std::string& location) {
        if (location != Config::SERVER_URL + "blank.html")
            return;
        mLikePage.renew();
        mNetwork.socialSdk().closePage();
        mNetwork.send(SERVER_ISFAN);
    });
}

void SocialRequests::requestWhiteList(const CNotificationData& data) {
    const auto onReply = [this](const Value& reply) {
        const std::vector<std::string> platforms = mServices.names();
        for (const std::string& platform : platforms)
            mNetwork.send(SOCIAL_RESPONSE_GIFT_WHITELIST, {{"list", reply[platform]}});
    };
    call<GetWhiteListCommand>(onReply, "api/gift/whitelistBySku", data["sku"].toText());
}

void SocialRequests::requestInbox(const CNotificationData&) {
    const auto onReply = [this](const Value& reply) {
        mNetwork.send(SOCIAL_RESPONSE_INBOX, {{"gifts", reply["gifts"]}, {"neighbours", reply["neighbours"]}});
    };
    call<GetInboxCommand>(onReply, "api/tabs/inboxMessages");
}

void SocialRequests::acceptGift(const CNotificationData& data) {
    const std::string requestId = data["requestId"].toText();
    // Another account's gift may bear the same id.
    const std::string claim = mNetwork.platforms().game().getUserId().value_or("") + "/" + requestId;
    if (!mClaimedGifts.insert(claim).second)
        return;
    // After a failure the server may have taken the gift already, and answers a second press as it did the first.
    mUnansweredGifts.try_emplace(claim, false);
    const auto onFailure = [this, claim] {
        mClaimedGifts.erase(claim);
        // The server may have taken it and lost only the answer: its profile tells.
        mUnansweredGifts[claim] = true;
        mNetwork.send(SERVER_PROFILE_REQUEST);
        unlockScreen();
    };
    const auto onReply = [this, claim, requestId, onFailure](const Value& reply) {
        if (!reply["sku"].isText()) {
            onFailure();
            return;
        }
        // A game answer still on its way may tell a balance that the server reckoned before it took the gift, which
        // would take back a credit made now: the profile read after that answer tells the balance instead.
        const bool isBalanceTold = mUnansweredGifts[claim] || mNetwork.awaitsGameAnswers();
        mUnansweredGifts.erase(claim);
        const std::vector<std::string> skuAndAmount = split(reply["sku"].toText(), "#");
        mNetwork.send(SOCIAL_ACCEPT_GIFT_RESPONSE, {{"giftSku", skuAndAmount[0]},
                                                    {"amount", skuAndAmount.size() > 1 ? skuAndAmount[1] : Value()},
                                                    {"giftBack", reply["giftBackAvailable"]},
                                                    {"requestId", requestId},
                                                    {"balanceTold", isBalanceTold}});
        // A balance that the server told while the answer was on its way, as a profile, a machine's opening or a spin
        // does, may hold the gift already, or not, as the server took the requests in either order: its profile
        // tells, rather than a credit that might come twice.
        if (isBalanceTold)
            mNetwork.send(SERVER_PROFILE_REQUEST);
    };
    attempt<AcceptGiftCommand>(onReply, onFailure, "api/gift/accept", data["sku"].toText(), requestId);
}

void SocialRequests::onGameAnswer() {
    for (auto& [claim, isBalanceTold] : mUnansweredGifts)
        isBalanceTold = true;
}

void SocialRequests::ignoreGift(const CNotificationData& data) {
    call<IgnoreGiftCommand>({}, "api/gift/ignore", data["requestId"].toText());
}

void SocialRequests::acceptNeighbour(const CNotificationData& data) {
    call<AcceptNeighbourCommand>([this](const Value&) { mNetwork.send(SERVER_FRIENDS_BAR); }, "api/neighbour/accept",
                                 data["requestId"].toText(), data["senderPlatformId"].toText());
}

void SocialRequests::ignoreNeighbour(const CNotificationData& data) {
    call<IgnoreNeighbourCommand>({}, "api/neighbour/ignore", data["requestId"].toText(),
                                 data["senderPlatformId"].toText());
}

void SocialRequests::showRequestDialog(Value params, ReplyHandler onAnswer) {
    const auto onCompleted = [this, onAnswer = std::move(onAnswer)](const URLEvent& event) {
        onAnswer(event.getResponse());
        // With nobody picked, or logged out meanwhile, no servlet call follows that would lift the lock.
        if (event.getResponse()["to"].list().empty() || !mNetwork.isLogged())
            unlockScreen();
    };
    mNetwork.send(create<SendRequestFacebookMobileCommand>(std::move(params), onCompleted,
                                                           [this](const URLEvent&) { unlockScreen(); }));
}

void SocialRequests::sendGift(const CNotificationData& data) {
    Value gift = ValueMap{{"sku", data["sku"]}, {"giftBack", data["giftBack"].truthy()}};
    if (gift["giftBack"].truthy())
        gift.set("originalRequestId", data["fromRequestId"]);

    Value params = ValueMap{{"data", gift},
                            {"message", CTextMng::getInstance().getText(TextIDs::TID_VESPRY_GIFT_REQUEST_BODY)},
                            {"filters", ValueList{ValueMap{{"name", "lala"}, {"user_ids", data["whitelist"]}}}}};
    if (data.has("whitelist"))
        params.set("whitelist", data["whitelist"]);
    else if (data.has("to"))
        params.set("to", data["to"]);

    showRequestDialog(std::move(params), [this, gift](const Value& answer) {
        if (gift["giftBack"].truthy())
            mNetwork.send(SOCIAL_REQUEST_GIFT_SENDBACK_RESPONSE, {{"requestId", gift["originalRequestId"]}});
        if (const Recipients recipients(answer); !recipients.ids.empty()) {
            call<SendGiftCommand>([this](const Value&) { unlockScreen(); }, "api/gift/send", gift["sku"].toText(),
                                  recipients.asText(), recipients.generatedRequests);
        }
    });
}

void SocialRequests::inviteFriends(const CNotificationData& data) {
    const Profile* player = PersistenceFacade::getInstance().getProfile();
    const std::string message =
        CTextMng::getInstance().getText(TextIDs::TID_GEN_FRIEND_REQUEST_BODY, player ? player->getPlayerName() : "");
    Value params = ValueMap{{"data", ValueMap{}}, {"message", message}, {"filters", ValueList{"app_non_users"}}};
    if (data["to"].truthy())
        params.set("to", data["to"]);

    showRequestDialog(std::move(params), [this](const Value& answer) {
        const Recipients recipients(answer);
        if (recipients.ids.empty())
            return;
        const auto onReply = [this, invited = recipients.ids](const Value&) {
            mNetwork.send(SOCIAL_INVITE_FRIENDS_RESPONSE, {{"uids", invited}});
            unlockScreen();
        };
        call<AddNeighbourCommand>(onReply, "api/neighbour/add", recipients.asText(), recipients.generatedRequests);
    });
}

} // namespace vespry
