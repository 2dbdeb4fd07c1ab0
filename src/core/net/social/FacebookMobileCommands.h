#pragma once

#include "core/net/router/NetworkCommand.h"
#include "platform/net/HttpMessage.h"

#include <string>

namespace vespry {

/// One operation of the social network's SDK.
class FacebookMobileCommand : public NetworkCommand {
protected:
    FacebookMobileCommand();
    FacebookMobileCommand(URLListener onCompleted, URLListener onError);
};

class LoginFacebookMobileCommand final : public FacebookMobileCommand {
public:
    /// Without the form only a remembered login can succeed.
    explicit LoginFacebookMobileCommand(bool showForm, SessionListener onLogin = {}, SessionListener onError = {});

    bool getShowForm() const { return mShowForm; }

private:
    bool mShowForm;
};

class LogoutFacebookMobileCommand final : public FacebookMobileCommand {
public:
    explicit LogoutFacebookMobileCommand(SessionListener onLogout = {}, SessionListener onError = {});
};

/// Asks whether the user likes the page; a fan's answer is a list that is not empty.
class isFanFacebookMobileCommand final : public FacebookMobileCommand {
public:
    isFanFacebookMobileCommand(std::string userId, std::string pageId, URLListener onCompleted = {},
                               URLListener onError = {});

    const std::string& getId() const { return mId; }
    std::string getConnection() const { return "likes"; }
    const std::string& getParams() const { return mParams; }
    HttpMethod getRequestMethod() const { return HttpMethod::Get; }

private:
    std::string mId;
    std::string mParams;
};

/// A dialog that the SDK shows.
class DialogFacebookMobileCommand : public FacebookMobileCommand {
public:
    explicit DialogFacebookMobileCommand(Value params, URLListener onCompleted = {}, URLListener onError = {});

    const Value& getParams() const { return mParams; }

private:
    Value mParams;
};

/// Lets the player pick friends for a gift or an invitation. Completes with {request, to: [ids]}.
struct SendRequestFacebookMobileCommand final : DialogFacebookMobileCommand {
    using DialogFacebookMobileCommand::DialogFacebookMobileCommand;
};

/// Lets the player post a story. Completes with {post_id}.
struct PostFeedFacebookMobileCommand final : DialogFacebookMobileCommand {
    using DialogFacebookMobileCommand::DialogFacebookMobileCommand;
};

} // namespace vespry
