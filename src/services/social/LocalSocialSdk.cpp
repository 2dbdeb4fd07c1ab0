#include "services/social/LocalSocialSdk.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

constexpr char KEY_USER[] = "social.uid";
constexpr char KEY_SECRET[] = "social.secret";
constexpr char KEY_NAME[] = "social.name";
constexpr char KEY_TOKEN[] = "social.token";
constexpr double SOCIAL_TIME_OUT_MS = 20000;

KeyStore& keys() {
    return Runtime::current().keyStore();
}

SocialAnswer readAnswer(const HttpResponse& response) {
    if (response.outcome != HttpResponse::Outcome::Answered)
        return SocialAnswer::noConnection();
    const auto body = Json::parse(response.body);
    return response.ok() && body ? SocialAnswer::result(*body) : SocialAnswer::failure(body.value_or(Value()));
}

bool isRefused(const SocialAnswer& answer) {
    return answer.value["error"]["code"].toInt() == SocialSdk::ERROR_STALE_LOGIN;
}

SocialAnswer loginOf(const Value& user, const std::string& token) {
    return SocialAnswer::result(ValueMap{{"uid", user}, {"accessToken", token}});
}

/// Ids come as a list or joined by commas.
bool names(const Value& ids, const std::string& id) {
    if (ids.isList())
        return std::ranges::count(ids.list(), id, &Value::toText) > 0;
    return std::ranges::count(split(ids.toText(), ","), id) > 0;
}

std::vector<ServiceDialog::Person> recipientsAmong(const ValueList& friends, const Value& params) {
    const bool isAddressed = params["to"].truthy();
    const auto mayReceive = [&](const Value& person) {
        if (isAddressed)
            return names(params["to"], person["id"].toText());
        if (!params["whitelist"].isNone())
            return names(params["whitelist"], person["id"].toText());
        return !(names(params["filters"], "app_non_users") && person["installed"].truthy());
    };
    std::vector<ServiceDialog::Person> people;
    for (const Value& person : friends) {
        if (mayReceive(person))
            people.push_back({person["id"].toText(), person["name"].toText(), person["picture"].toText(), isAddressed});
    }
    return people;
}

} // namespace

void LocalSocialSdk::fillInLoginForm(const std::optional<User>& user) {
    keys().remove(KEY_TOKEN);
    if (!user) {
        for (const char* key : {KEY_USER, KEY_SECRET, KEY_NAME})
            keys().remove(key);
        return;
    }
    keys().set(KEY_USER, user->uid);
    keys().set(KEY_SECRET, user->secret);
    keys().set(KEY_NAME, user->name);
}

std::optional<LocalSocialSdk::User> LocalSocialSdk::userInLoginForm() {
    const auto uid = keys().get(KEY_USER);
    const auto secret = keys().get(KEY_SECRET);
    if (!uid || !secret)
        return std::nullopt;
    return User{*uid, *secret, keys().get(KEY_NAME).value_or("")};
}

LocalSocialSdk::LocalSocialSdk(std::string serverUrl, std::shared_ptr<ServiceDialogs> dialogs)
    : mServerUrl(std::move(serverUrl)), mDialogs(std::move(dialogs)) {}

void LocalSocialSdk::call(const std::string& route, Url::Variables variables, Callback onAnswer, HttpMethod method) {
    if (!mToken.empty())
        variables.emplace_back("access_token", mToken);
    Runtime::current().http().send(
        mLifetime,
        {.url = siteUrl() + route,
         .method = method,
         .variables = std::move(variables),
         .timeoutMs = SOCIAL_TIME_OUT_MS},
        [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(readAnswer(response)); });
}

void LocalSocialSdk::answerLater(Callback onAnswer, SocialAnswer answer) {
    Runtime::current().timers().nextFrame(mLifetime, std::bind_front(std::move(onAnswer), std::move(answer)));
}

void LocalSocialSdk::ask(ServiceDialog dialog, Callback onAnswer,
                         std::function<void(const std::vector<std::string>&)> onAccept) {
    mDialogs->show(mLifetime, std::move(dialog), [onAnswer, onAccept](const ServiceDialogs::Answer& picked) {
        if (picked)
            onAccept(*picked);
        else
            onAnswer(SocialAnswer::failure());
    });
}

void LocalSocialSdk::init(const Lifetime& owner, const std::string&, Callback onAnswer) {
    onAnswer = owner.guard(std::move(onAnswer));
    const auto token = keys().get(KEY_TOKEN);
    if (!token) {
        answerLater(onAnswer, SocialAnswer::failure());
        return;
    }
    mToken.clear();
    call("graph/me", {{"access_token", *token}}, [this, token = *token, onAnswer](const SocialAnswer& me) {
        if (me.ok() && me.value["id"].truthy()) {
            mToken = token;
            onAnswer(loginOf(me.value["id"], token));
            return;
        }
        // A network that is only out of reach has not ended the login.
        if (isRefused(me))
            forgetLogin();
        onAnswer(me.ok() ? SocialAnswer::failure() : me);
    });
}

void LocalSocialSdk::login(const Lifetime& owner, const std::vector<std::string>&, Callback onAnswer) {
    onAnswer = owner.guard(std::move(onAnswer));
    ask({ServiceDialog::Kind::SOCIAL_LOGIN, keys().get(KEY_NAME).value_or("")}, onAnswer,
        [this, onAnswer](const auto&) {
            if (!keys().get(KEY_SECRET)) {
                signUp(onAnswer);
                return;
            }
            logInKnownUser([this, onAnswer](const SocialAnswer& answer) {
                // The server has lost its users, or is another one.
                if (isRefused(answer))
                    signUp(onAnswer);
                else
                    onAnswer(answer);
            });
        });
}

void LocalSocialSdk::signUp(const Callback& onAnswer) {
    call("signup", {}, [this, onAnswer](const SocialAnswer& user) {
        if (!user.ok() || !user.value["secret"].truthy()) {
            onAnswer(user.ok() ? SocialAnswer::failure() : user);
            return;
        }
        keys().set(KEY_USER, user.value["uid"].toText());
        keys().set(KEY_NAME, user.value["name"].toText());
        keys().set(KEY_SECRET, user.value["secret"].toText());
        logInKnownUser(onAnswer);
    });
}

void LocalSocialSdk::logInKnownUser(Callback onAnswer) {
    const Url::Variables credentials{{"uid", keys().get(KEY_USER).value_or("")},
                                     {"secret", keys().get(KEY_SECRET).value_or("")}};
    call("login", credentials, [this, onAnswer = std::move(onAnswer)](const SocialAnswer& answer) {
        if (!answer.ok() || !answer.value["accessToken"].truthy()) {
            onAnswer(answer.ok() ? SocialAnswer::failure() : answer);
            return;
        }
        mToken = answer.value["accessToken"].toText();
        keys().set(KEY_TOKEN, mToken);
        onAnswer(loginOf(answer.value["uid"], mToken));
    });
}

void LocalSocialSdk::logout(const Lifetime& owner, const std::string&, Callback onAnswer) {
    forgetLogin();
    answerLater(owner.guard(std::move(onAnswer)), SocialAnswer::result(true));
}

void LocalSocialSdk::forgetLogin() {
    mToken.clear();
    keys().remove(KEY_TOKEN);
}

void LocalSocialSdk::query(const Lifetime& owner, const std::string& path, HttpMethod method, Callback onAnswer) {
    call("graph/" + path, {}, owner.guard(std::move(onAnswer)), method);
}

void LocalSocialSdk::showDialog(const Lifetime& owner, Dialog dialog, const Value& params, Callback onAnswer) {
    onAnswer = owner.guard(std::move(onAnswer));
    if (mToken.empty())
        ask({ServiceDialog::Kind::SOCIAL_LOGIN_NEEDED}, onAnswer, [onAnswer](const auto&) { onAnswer({}); });
    else if (dialog == Dialog::APP_REQUEST)
        showRequestDialog(params, onAnswer);
    else
        showFeedDialog(params, onAnswer);
}

void LocalSocialSdk::showRequestDialog(const Value& params, const Callback& onAnswer) {
    call("graph/me/friends", {}, [this, params, onAnswer](const SocialAnswer& friends) {
        if (!friends.ok()) {
            onAnswer(friends);
            return;
        }
        const ServiceDialog dialog{.kind = ServiceDialog::Kind::SOCIAL_REQUEST,
                                   .detail = params["message"].toText(),
                                   .people = recipientsAmong(friends.value["data"].list(), params)};
        ask(dialog, onAnswer, [this, onAnswer](const std::vector<std::string>& picked) {
            call("dialog/apprequests", {{"to", join(picked, ",")}}, onAnswer);
        });
    });
}

void LocalSocialSdk::showFeedDialog(const Value& params, const Callback& onAnswer) {
    const ServiceDialog dialog{.kind = ServiceDialog::Kind::SOCIAL_FEED,
                               .subject = params["name"].toText(),
                               .detail = params["description"].toText(),
                               .pictureUrl = params["picture"].toText()};
    ask(dialog, onAnswer, [this, onAnswer](const auto&) { call("dialog/feed", {}, onAnswer); });
}

void LocalSocialSdk::openPage(const Lifetime& owner, const std::string&,
                              std::function<void(const std::string& location)> onLocation) {
    closePage();
    const Callback leave =
        mPage.guard(owner.guard([onLocation = std::move(onLocation),
                                 end = mServerUrl + "blank.html"](const SocialAnswer&) { onLocation(end); }));
    const auto kind = mToken.empty() ? ServiceDialog::Kind::SOCIAL_LOGIN_NEEDED : ServiceDialog::Kind::SOCIAL_LIKE;
    mDialogs->show(mPage, {kind}, [this, leave](const ServiceDialogs::Answer& accepted) {
        if (accepted && !mToken.empty())
            call("like", {}, leave);
        else
            leave({});
    });
}

} // namespace vespry
