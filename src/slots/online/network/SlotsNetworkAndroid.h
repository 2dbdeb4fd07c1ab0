#pragma once

#include "core/net/game/Countdown.h"
#include "core/net/router/Network.h"
#include "slots/online/network/ConnectedServices.h"
#include "slots/online/network/ISlotsNetwork.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class GameService;
class INetworkPlugin;
class SocialRequests;

/// The game's network on a device: the router, behind a gate that is open while the game account is logged in, with
/// the plugins that connect the platforms, log the account in and verify purchases. A login that would replace a
/// session that the player has logged out of waits until that session has sent what it holds.
class SlotsNetworkAndroid final : public ISlotsNetwork, public Network {
public:
    /// The two texts are the start parameters "server" and "pelko_id"; the versions are read from `flashVars()`.
    SlotsNetworkAndroid(const std::string& serverUrl, const std::optional<std::string>& userId,
                        std::shared_ptr<SocialSdk> socialSdk);
    ~SlotsNetworkAndroid() override;

    std::string getName() const override { return "SlotsNetwork"; }
    /// Registers the facade, then each plugin.
    void setMessageCenter(CMessageCenter* center) override;
    void removeMessageCenter() override;

    void connect() override {}
    void update(int elapsedMs) override;
    using ISlotsNetwork::send;
    void send(const CommandPtr& command) override;

    bool isLogged() const override { return mIsLogged; }
    bool isLoggedWith(std::string_view platform) const override { return mConnectedServices.contains(platform); }

    void sendGameMessage(const std::string& action, const Value& args) override;
    /// Whether game answers are on their way that the server may have reckoned before a social request it answered.
    bool awaitsGameAnswers() const;
    bool isSessionSettled() const override;
    void sendOpenGraphAction(const std::string& action, const std::string& object, const Value& params,
                             const std::string& environment) override;
    void postFeed(const Value& feed) override;
    void requestNeighbours() override;
    /// Not served on devices: the gifts tab asks with `SOCIAL_REQUEST_GIFT_WHITELIST`.
    void requestGiftWhiteList(const std::string&) override {}
    void checkIsFan() override;

private:
    void addPlatforms(const std::string& serverUrl, const std::optional<std::string>& userId);
    void addPlugins();
    void listenToSocialTasks();
    void sendFromPlugin(const CommandPtr& command);
    void onMessage(const URLEvent& event);
    void onLogout(const SessionEvent& event);
    /// None before the first login.
    GameService* gameService() const;
    void drainSession();
    void updateDrain(int elapsedMs);

    bool mIsLogged;
    /// A social request was dropped, and whoever made it may be waiting behind the screen lock.
    bool mOwesUnlock = false;
    /// A loading step waits for the fan check, so one that is asked for while logged out is made after the next login.
    bool mOwesFanCheck = false;
    /// Runs while the session drains, and ends the drain when it runs out.
    Countdown mDrainLimit;
    /// The session has been waited for as long as the network waits for any answer, and is left as it stands.
    bool mIsSessionGivenUp = false;
    /// A login that waits for the session that it replaces, which the player has logged out of, to send what it holds.
    CommandPtr mHeldLogin;
    ConnectedServices mConnectedServices;
    std::vector<std::unique_ptr<INetworkPlugin>> mPlugins;
    std::unique_ptr<SocialRequests> mSocialRequests;
};

} // namespace vespry
