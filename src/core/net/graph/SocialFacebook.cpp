/*
 * Sends the social requests over HTTP and reports each answer through onSocialResponse. The friend
 * lists and user info go through start and attempt, which repeat a request after each time-out
 * until it is answered or its retries are spent. User info is split into packs, whose results are
 * gathered into one event. isFan stands apart, with a single try. Each request has a Lifetime that
 * ties its HTTP callback to its timer, so that whichever comes first silences the other.
 */
#include "core/net/graph/SocialFacebook.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "base/Url.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"

#include <utility>

namespace vespry {

namespace {

// For an address that is not a web address it only logs, and onResponse is not called. The callers
// therefore set a timer of their own, which ends the wait.
void get(const Lifetime& owner, std::string_view name, const std::string& url, HttpClient::Callback onResponse) {
    if (Url::isWebAddress(url))
        Runtime::current().http().send(owner, {.url = url, .timeoutMs = SocialFacebook::TIME_OUT},
                                       std::move(onResponse));
    else
        PKDebug::log(PKDebug::CHANNEL_ERROR, "***~~~ {}: URLLoader Fail! ~~~**", name);
}

/// None for a reply that is no JSON.
Value parse(const HttpResponse& response) {
    return Json::parse(response.body).value_or(Value());
}

// The result already has a query, so callers add their parameters with "&".
std::string methodUrl(const std::string& method) {
    return SocialFacebook::smMethodUrl + "/method/" + method + "?format=json";
}

} // namespace

SocialFacebook::SocialFacebook(const ValueMap& startParameters)
    : mFacebookAppId(startParameters.get("facebook_app_id").toOptionalText()),
      mOAuthToken(startParameters.get("oauth_token").toOptionalText()) {}

void SocialFacebook::getFriendList() {
    start(mFriendList, "getFriendList", smGraphUrl + "/me/friends", [this](const Value& reply) {
        ValueList ids;
        // Only the ids are passed on; the other fields of each entry are dropped.
        for (const Value& entry : reply["data"].list())
            ids.push_back(entry["id"]);
        answer("get_friends_list", std::move(ids));
    });
}

void SocialFacebook::getAppFriendList() {
    start(mAppFriendList, "getAppFriendList", methodUrl("friends.getAppUsers"),
          [this](const Value& reply) { answer("get_app_friends_list", reply.list()); });
}

void SocialFacebook::getUserInfo(const std::vector<std::string>& userIds) {
    for (std::size_t taken = 0; taken < userIds.size();) {
        std::vector<std::string> ids;
        // Each id is encoded by itself, which leaves the commas put in by join() as the only
        // separators.
        while (taken < userIds.size() && ids.size() < MAX_USERS_IN_ONE_REQUEST)
            ids.push_back(Url::encode(userIds[taken++]));

        // The key is the count of ids taken so far: 250 ids make packs 100, 200 and 250. The map
        // keeps its entries in place as it grows, so the callback below may hold a reference to
        // the pack.
        Pack& pack = mUserInfoPacks[taken];
        // A later call can meet the same key, so the old result and the retries used up are
        // cleared before the pack is sent again.
        pack.result.reset();
        pack.load.retryCount = 0;
        const std::string url =
            methodUrl("users.getInfo") + "&uids=" + join(ids, ",") + "&fields=first_name,last_name,pic_square,locale";
        start(pack.load, "getUserInfoSlot", url, [this, &pack](const Value& reply) {
            // Set whatever the reply was, so a pack whose retries are spent counts as answered and
            // does not hold up the others.
            pack.result = reply.list();
            answerUserInfoWhenComplete();
        });
    }
}

// Runs after each pack's reply and gives up while any pack still lacks a result, so the last reply
// triggers the answer. The records follow the keys, and so the order of the ids, not the order in
// which replies came.
void SocialFacebook::answerUserInfoWhenComplete() {
    ValueList records;
    for (const auto& [name, pack] : mUserInfoPacks) {
        if (!pack.result)
            return;
        records.insert(records.end(), pack.result->begin(), pack.result->end());
    }
    answer("get_user_info", std::move(records));
}

void SocialFacebook::isFan(const std::string&, const std::string& pageId) {
    // Called by the reply or by the timer. Renewing first cancels the other one, so there is one
    // answer per check.
    const auto finish = [this](const Value& reply) {
        mFanCheck.renew();
        answer("is_fan", reply.truthy() && !reply.has("error_code"));
    };
    mFanCheck.renew();
    get(mFanCheck, "isFan", withToken(methodUrl("pages.isFan") + "&page_id=" + Url::encode(pageId)),
        [finish](const HttpResponse& response) { finish(response.ok() ? parse(response) : Value()); });
    Runtime::current().timers().after(mFanCheck, TIME_OUT, [finish] { finish({}); });
}

void SocialFacebook::start(Load& load, std::string_view name, const std::string& url,
                           std::function<void(const Value&)> onReply) {
    load.name = name;
    load.url = withToken(url);
    // Kept in the load because each retry needs it again.
    load.onReply = std::move(onReply);
    attempt(load);
}

// Makes one try and arms the timer for the next. From a count of 0, five retries follow the first
// try, so a request that never succeeds reports none after six time-outs of 30 seconds, 180
// seconds in all.
void SocialFacebook::attempt(Load& load) {
    const auto finish = [&load](const Value& reply) {
        // Must come before onReply: it stops the pending timer, whereas renewing afterwards would
        // cancel a request that the listener has just started on this load.
        load.attempt.renew();
        // A copy, since a listener may ask again at once.
        const auto onReply = load.onReply;
        onReply(reply);
    };
    // Silences the previous try, whose late reply would otherwise be answered as well.
    load.attempt.renew();
    // A request that fails waits for its time-out, which spaces the retries.
    get(load.attempt, load.name, load.url, [finish](const HttpResponse& response) {
        // A successful response ends the tries even if its body is no JSON; onReply then gets
        // none.
        if (response.ok())
            finish(parse(response));
    });
    Runtime::current().timers().after(load.attempt, TIME_OUT, [this, &load, finish] {
        if (++load.retryCount <= RETRIES)
            attempt(load);
        else
            finish({});
    });
}

void SocialFacebook::answer(std::string_view request, Value data) {
    onSocialResponse.emit({ValueMap{{"_cmd", request}, {"_dat", std::move(data)}}});
}

std::string SocialFacebook::withToken(const std::string& url) const {
    return Url::withQuery(url, {{"access_token", mOAuthToken.value_or("")}});
}

} // namespace vespry
