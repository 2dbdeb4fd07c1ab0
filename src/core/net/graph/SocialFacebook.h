#pragma once

#include "base/Lifetime.h"
#include "core/net/graph/Social.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// Asks the social network's graph and method interfaces over plain HTTP, without the SDK.
class SocialFacebook final : public Social {
public:
    static constexpr int TIME_OUT = 30000;
    static constexpr int RETRIES = 5;
    static constexpr std::size_t MAX_USERS_IN_ONE_REQUEST = 100;

    /// The base addresses of the two interfaces, without a closing "/".
    static inline std::string smGraphUrl = "https://graph.social.example";
    static inline std::string smMethodUrl = "https://api.social.example";

    /// Reads "facebook_app_id" and "oauth_token".
    explicit SocialFacebook(const ValueMap& startParameters);

    bool isConnected() const override { return mFacebookAppId && mOAuthToken; }
    void getFriendList() override;
    void getAppFriendList() override;
    void getUserInfo(const std::vector<std::string>& userIds) override;
    /// The token stands for the player, so the user id is not sent.
    void isFan(const std::string& userId, const std::string& pageId) override;

private:
    /// A request that is made again after each time-out, while it has retries left.
    struct Load {
        std::string_view name;
        std::string url;
        /// Gets none when the retries are spent.
        std::function<void(const Value& reply)> onReply;
        int retryCount = 0;
        Lifetime attempt;
    };

    struct Pack {
        Load load;
        std::optional<ValueList> result;
    };

    void start(Load& load, std::string_view name, const std::string& url, std::function<void(const Value&)> onReply);
    void attempt(Load& load);
    void answerUserInfoWhenComplete();
    void answer(std::string_view request, Value data);
    std::string withToken(const std::string& url) const;

    std::optional<std::string> mFacebookAppId;
    std::optional<std::string> mOAuthToken;
    Load mFriendList;
    Load mAppFriendList;
    /// By the number of ids taken up to the pack's end.
    std::map<std::size_t, Pack> mUserInfoPacks;
    Lifetime mFanCheck;
};

} // namespace vespry
