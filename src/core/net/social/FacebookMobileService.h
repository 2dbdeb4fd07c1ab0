#pragma once

#include "base/Lifetime.h"
#include "core/net/router/NetworkQueuedService.h"

namespace vespry {

class GameSettings;
class isFanFacebookMobileCommand;
class SocialSdk;
struct SocialAnswer;

/// Runs the operations of the social network's SDK one at a time, and keeps the social identity of the last login in
/// the platform settings.
class FacebookMobileService final : public NetworkQueuedService {
public:
    explicit FacebookMobileService(Network& network);

private:
    void onCommand(const CommandPtr& command) override;

    void login(bool showForm);
    void onLoginAnswer(const SocialAnswer& answer);
    void logout();
    void sendRequest(const Value& params);
    void postFeed(const Value& params);
    void query(const isFanFacebookMobileCommand& command);
    /// Completes the current command with the response, or fails it with the answer's failure.
    void finish(const SocialAnswer& answer, Value response);

    SocialSdk& mSdk;
    const GameSettings& mGame;
    PlatformSettings& mFacebook;
    bool mInit = false;
    Lifetime mLifetime;
};

} // namespace vespry
