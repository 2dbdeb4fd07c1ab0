#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace vespry {

class CNotificationData;
class ConnectedServices;
class SlotsNetworkAndroid;

/// The social half of the network facade: gifts, neighbours, the inbox, feed posts and the fan page. Each request
/// becomes a servlet call or a dialog, and its outcome a task. Callers wait behind the screen lock, so every failure
/// lifts it.
class SocialRequests {
public:
    SocialRequests(SlotsNetworkAndroid& network, const ConnectedServices& services);

    void requestNeighbours();
    void checkIsFan();
    void postFeed(const Value& feed);
    void showLikePage();

    // Each of these serves a task, and takes its payload.
    void requestWhiteList(const CNotificationData& data);
    void sendGift(const CNotificationData& data);
    void requestInbox(const CNotificationData& data);
    void acceptGift(const CNotificationData& data);
    void ignoreGift(const CNotificationData& data);
    void acceptNeighbour(const CNotificationData& data);
    void ignoreNeighbour(const CNotificationData& data);
    void inviteFriends(const CNotificationData& data);
    /// The server has answered a game request: the balance that it told may hold the gifts whose acceptance is on its
    /// way.
    void onGameAnswer();

private:
    using ReplyHandler = std::function<void(const Value& reply)>;

    /// Calls a servlet in the account's name.
    template <class Command, class... Arguments>
    void call(ReplyHandler onReply, const char* servlet, const Arguments&... arguments);
    /// As `call`; `onFailure` runs after an error or a time-out, and in place of `onReply` for an answer that comes
    /// after a change of account, when it lifts no lock.
    template <class Command, class... Arguments>
    void attempt(ReplyHandler onReply, std::function<void()> onFailure, const char* servlet,
                 const Arguments&... arguments);
    void showRequestDialog(Value params, ReplyHandler onAnswer);
    /// Ends a request of an account that is no longer logged in as failed, but lifts no lock: that is another's.
    void failForAnotherAccount(const std::function<void()>& onFailure);
    void unlockScreen();
    /// The account logged in and the platform it logged in through, to which an answer belongs. A guest's account onto
    /// which a social one was mapped keeps its id, but not its friends nor its inbox.
    std::string loggedAccount() const;

    SlotsNetworkAndroid& mNetwork;
    const ConnectedServices& mServices;
    Lifetime mLikePage;
    /// The request ids of the gifts that are accepted, or about to be. Every answer is credited, so none may go twice.
    std::set<std::string> mClaimedGifts;
    /// Those accepted and not answered yet, by claim, a failed attempt included: whether the server may have told a
    /// balance that holds them, as a game answer that came meanwhile or a failure may have.
    std::map<std::string, bool> mUnansweredGifts;
    /// While a request of another account ends: the lock up then is the logged account's.
    bool mUnlockHeldBack = false;
};

} // namespace vespry
