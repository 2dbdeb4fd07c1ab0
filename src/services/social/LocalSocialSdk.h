#pragma once

#include "base/Url.h"
#include "services/dialogs/ServiceDialogs.h"
#include "services/social/SocialSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// Stands in for the social network's SDK, in front of the network that the game's own server simulates. The first
/// login signs a user up; the key store remembers that user for good, and the login until the next logout.
class LocalSocialSdk : public SocialSdk {
public:
    /// A user of the network, as its login form takes one.
    struct User {
        std::string uid;
        std::string secret;
        std::string name;
    };

    /// Fills the login form in, as a player who types another user's name and secret into it: the next login logs
    /// that user in, and an empty form signs a new one up. Only while nobody is logged in, as the form shows only then.
    static void fillInLoginForm(const std::optional<User>& user);
    /// Whom the form holds; none before the first login.
    static std::optional<User> userInLoginForm();

    /// `serverUrl` is the game server's base address.
    LocalSocialSdk(std::string serverUrl, std::shared_ptr<ServiceDialogs> dialogs);

    void init(const Lifetime& owner, const std::string& appId, Callback onAnswer) override;
    void login(const Lifetime& owner, const std::vector<std::string>& permissions, Callback onAnswer) override;
    void logout(const Lifetime& owner, const std::string& returnUrl, Callback onAnswer) override;
    std::string accessToken() const override { return mToken; }
    std::string siteUrl() const override { return mServerUrl + "social/"; }

    void showDialog(const Lifetime& owner, Dialog dialog, const Value& params, Callback onAnswer) override;
    void query(const Lifetime& owner, const std::string& path, HttpMethod method, Callback onAnswer) override;

    /// The only page there is, is the like page.
    void openPage(const Lifetime& owner, const std::string& url,
                  std::function<void(const std::string& location)> onLocation) override;
    void closePage() override { mPage.renew(); }

private:
    /// Sends the access token along, if there is one.
    void call(const std::string& route, Url::Variables variables, Callback onAnswer,
              HttpMethod method = HttpMethod::Get);
    void answerLater(Callback onAnswer, SocialAnswer answer);
    /// Runs `onAccept` with the people picked; a dialog that is declined ends the operation as cancelled.
    void ask(ServiceDialog dialog, Callback onAnswer, std::function<void(const std::vector<std::string>&)> onAccept);

    void signUp(const Callback& onAnswer);
    void logInKnownUser(Callback onAnswer);
    void forgetLogin();
    void showRequestDialog(const Value& params, const Callback& onAnswer);
    void showFeedDialog(const Value& params, const Callback& onAnswer);

    std::string mServerUrl;
    std::shared_ptr<ServiceDialogs> mDialogs;
    std::string mToken;
    Lifetime mPage;
    Lifetime mLifetime;
};

} // namespace vespry
