#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"
#include "platform/net/HttpMessage.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vespry {

/// How an operation of the social network ended.
struct SocialAnswer {
    enum class Outcome { RESULT, FAILURE, NO_CONNECTION };

    Outcome outcome = Outcome::FAILURE;
    /// The result, or what is known of the failure: {error: {code, message}}. None when the player cancelled.
    Value value = {};

    static SocialAnswer result(Value value) { return {Outcome::RESULT, std::move(value)}; }
    static SocialAnswer failure(Value value = {}) { return {Outcome::FAILURE, std::move(value)}; }
    static SocialAnswer noConnection() { return {Outcome::NO_CONNECTION}; }

    bool ok() const { return outcome == Outcome::RESULT; }
};

/// The social network's SDK, with the full-screen views in which it shows its form, its dialogs and web pages.
///
/// Every operation answers exactly once, in a later frame, unless its owner has gone. The game sets no time-out and
/// queues its next operation behind an unanswered one.
class SocialSdk {
public:
    using Callback = std::function<void(const SocialAnswer&)>;

    enum class Dialog {
        /// Takes data, message, filters, whitelist and to. Gives {request, "to[0]", "to[1]", ...}.
        APP_REQUEST,
        /// Takes app_id, display, picture, link, name, description, caption and actions. Gives {post_id}.
        FEED,
    };

    /// The error code of a login that is no longer valid.
    static constexpr int ERROR_STALE_LOGIN = 190;

    virtual ~SocialSdk() = default;

    /// Gives the remembered login, {uid, accessToken}, or fails when there is none.
    virtual void init(const Lifetime& owner, const std::string& appId, Callback onAnswer) = 0;
    /// Shows the login form, and gives {uid, accessToken}.
    virtual void login(const Lifetime& owner, const std::vector<std::string>& permissions, Callback onAnswer) = 0;
    /// Forgets the login.
    virtual void logout(const Lifetime& owner, const std::string& returnUrl, Callback onAnswer) = 0;
    /// Empty without a login.
    virtual std::string accessToken() const = 0;
    /// The base address of the network's web site, ending in "/". Its "logout.php" is requested at each logout.
    virtual std::string siteUrl() const = 0;

    virtual void showDialog(const Lifetime& owner, Dialog dialog, const Value& params, Callback onAnswer) = 0;
    /// A graph query such as "UID/likes/PAGE", which gives a list. Guests ask too: with no uid, perhaps before `init`.
    virtual void query(const Lifetime& owner, const std::string& path, HttpMethod method, Callback onAnswer) = 0;

    /// Shows a web page until `closePage`, and reports every address that it goes to. The like page ends by going to
    /// "blank.html" of the game server; `closePage` is then called from inside `onLocation`.
    virtual void openPage(const Lifetime& owner, const std::string& url,
                          std::function<void(const std::string& location)> onLocation) = 0;
    virtual void closePage() = 0;
};

} // namespace vespry
