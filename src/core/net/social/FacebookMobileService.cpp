/*
 * Turns each queued command into calls on the social SDK and the SDK's answer into an event. Login
 * and logout report with a SessionEvent, while dialogs and queries meet in finish and report with
 * a URLEvent. The first login also initialises the SDK, and mInit remembers that this has
 * happened. Answers arrive through callbacks, so those that capture this are handed over together
 * with mLifetime.
 */
#include "core/net/social/FacebookMobileService.h"

#include "base/Json.h"
#include "core/net/router/Network.h"
#include "core/net/social/FacebookMobileCommands.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"
#include "services/social/SocialSdk.h"

#include <string>
#include <utility>

namespace vespry {

namespace {

constexpr char CHANNEL[] = "FacebookService";
constexpr int LOGOUT_PAGE_TIME_OUT = 40000;

/// The dialog names the recipients in the variables "to[0]", "to[1]" and so on.
Value readAppRequest(const Value& variables) {
    // The list ends at the first missing index, since the next key is built from the number
    // already collected: with "to[0]" and "to[1]" present the loop tries "to[2]" and stops, and
    // with "to[0]" and "to[2]" it keeps just one. Without recipients "to" is still set, to an
    // empty list, whereas "request" is left out when the dialog gave none.
    Value request;
    if (variables.has("request"))
        request.set("request", variables["request"]);
    ValueList recipients;
    for (std::string key = "to[0]"; variables.has(key); key = fmt::format("to[{}]", recipients.size()))
        recipients.push_back(variables[key]);
    request.set("to", std::move(recipients));
    return request;
}

} // namespace

FacebookMobileService::FacebookMobileService(Network& network)
    : NetworkQueuedService(network),
      mSdk(network.socialSdk()),
      mGame(network.platforms().game()),
      mFacebook(getPlatform(Platform::FACEBOOK)) {}

// A null command fails every cast as well, so it ends in dispose() like a command of an unknown
// type.
void FacebookMobileService::onCommand(const CommandPtr& command) {
    if (const auto* loginCommand = dynamic_cast<LoginFacebookMobileCommand*>(command.get()))
        login(loginCommand->getShowForm());
    else if (dynamic_cast<LogoutFacebookMobileCommand*>(command.get()))
        logout();
    else if (const auto* fanQuery = dynamic_cast<isFanFacebookMobileCommand*>(command.get()))
        query(*fanQuery);
    else if (const auto* request = dynamic_cast<SendRequestFacebookMobileCommand*>(command.get()))
        sendRequest(request->getParams());
    else if (const auto* feed = dynamic_cast<PostFeedFacebookMobileCommand*>(command.get()))
        postFeed(feed->getParams());
    else
        dispose();
}

// The first call initialises the SDK, which may answer with a remembered session that needs no
// form. If it doesn't, login runs a second time and now takes one of the other two branches: the
// form, or an error event when showForm is false.
void FacebookMobileService::login(bool showForm) {
    if (!mInit) {
        mSdk.init(mLifetime, mFacebook.getAppId().value_or(""), [this, showForm](const SocialAnswer& remembered) {
            // Must be set before login is called again below, or that call would initialise the
            // SDK once more instead of reaching the form.
            mInit = true;
            if (remembered.ok())
                onLoginAnswer(remembered);
            else
                login(showForm);
        });
    } else if (showForm) {
        mSdk.login(mLifetime, {}, [this](const SocialAnswer& answer) { onLoginAnswer(answer); });
    } else {
        dispatch(SessionEvent(SessionEvent::ERROR, ValueMap{{"message", "Cannot login without form"}}));
    }
}

void FacebookMobileService::onLoginAnswer(const SocialAnswer& answer) {
    if (answer.ok()) {
        PKDebug::log(CHANNEL, "Login success!");
        mFacebook.setUserId(answer.value["uid"].toOptionalText());
        mFacebook.setToken(answer.value["accessToken"].toOptionalText());
        dispatch(SessionEvent(SessionEvent::LOGIN));
        return;
    }
    // The connection is checked first, so the error code is read just for other failures. A stale
    // login is also logged out of the SDK, with the result ignored. Each of these cases still goes
    // on to the error event below.
    if (answer.outcome == SocialAnswer::Outcome::NO_CONNECTION)
        PKDebug::log(CHANNEL, "Facebook: No Connection Available");
    else if (answer.value["error"]["code"].toInt() == SocialSdk::ERROR_STALE_LOGIN)
        mSdk.logout(mLifetime, mGame.getServerURL().value_or(""), [](const SocialAnswer&) {});
    else
        PKDebug::log(CHANNEL, "Login error: {}", Json::write(answer.value));
    dispatch(SessionEvent(SessionEvent::ERROR, answer.value));
}

void FacebookMobileService::logout() {
    const std::string returnUrl = mGame.getServerURL().value_or("");
    // The page request reads the access token before the SDK logout begins. Its response is merely
    // logged: the event that ends the operation comes from the SDK's answer, so a slow or failing
    // page doesn't hold it up.
    Runtime::current().http().send(mLifetime,
                                   {.url = mSdk.siteUrl() + "logout.php",
                                    .variables = {{"next", returnUrl}, {"access_token", mSdk.accessToken()}},
                                    .timeoutMs = LOGOUT_PAGE_TIME_OUT},
                                   [](const HttpResponse&) { PKDebug::log(CHANNEL, "Manual Logout success!"); });
    mSdk.logout(mLifetime, returnUrl, [this](const SocialAnswer& answer) {
        if (!answer.ok()) {
            dispatch(SessionEvent(SessionEvent::ERROR, answer.value));
            return;
        }
        PKDebug::log(CHANNEL, "Logout success!");
        dispatch(SessionEvent(SessionEvent::LOGOUT));
    });
}

void FacebookMobileService::sendRequest(const Value& params) {
    mSdk.showDialog(mLifetime, SocialSdk::Dialog::APP_REQUEST, params, [this](const SocialAnswer& answer) {
        PKDebug::log(CHANNEL, "Request sent: {}", Json::write(answer.value));
        // The answer is reshaped even when the dialog failed, but finish then drops the result and
        // sends the answer's own value.
        finish(answer, readAppRequest(answer.value));
    });
}

void FacebookMobileService::postFeed(const Value& params) {
    mSdk.showDialog(mLifetime, SocialSdk::Dialog::FEED, params, [this](const SocialAnswer& answer) {
        finish(answer, ValueMap{{"post_id", answer.value["post_id"]}});
    });
}

void FacebookMobileService::query(const isFanFacebookMobileCommand& command) {
    // An id "me", a connection "likes" and params "5" give "me/likes/5". An empty part still
    // leaves its slash.
    const std::string path = command.getId() + "/" + command.getConnection() + "/" + command.getParams();
    mSdk.query(mLifetime, path, command.getRequestMethod(),
               [this](const SocialAnswer& answer) { finish(answer, answer.value); });
}

// The command is looked up when the answer arrives instead of being captured by the callbacks,
// which relies on one operation running at a time.
void FacebookMobileService::finish(const SocialAnswer& answer, Value response) {
    if (answer.ok())
        dispatch(URLEvent(URLEvent::COMPLETED, currentCommand(), URLEvent::STATUS_OK, std::move(response)));
    else
        dispatch(URLEvent(URLEvent::ERROR, currentCommand(), URLEvent::STATUS_FAILED, answer.value));
}

} // namespace vespry
