#pragma once

#include "slots/online/connector/SlotsConnector.h"

#include <deque>
#include <optional>

namespace vespry {

/// Lets the whole game run without a server: it answers the online connector's tasks from the local user data and from
/// values that it makes up. Only what needs the social network or another account goes nowhere, and is answered so
/// that the player gets the screen back. Nothing is kept once the game ends.
class ExternalConnectorOffline : public SlotsConnector {
public:
    static constexpr int UNREAD_REFRESH_INTERVAL = 5000;

    ExternalConnectorOffline();

    TokenList getTokenList() override;
    void login() override { mIsLogged = true; }
    bool isLogged() const override { return mIsLogged; }

protected:
    void extendedInit() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override { mResponseQueue.clear(); }

private:
    struct Response {
        Task task;
        ValueMap payload;
    };

    /// Responses go out one a frame, each with its result under "data".
    void respond(Task task, Value result = LOCAL_ANSWER);
    void respondWith(Task task, ValueMap payload);
    void onPlatformConnect(const CNotificationData& data);
    /// The local profile, with its coins read as a balance.
    void onProfileRequest();
    void onSpinStart(const CNotificationData& data);
    void onSpinZero();
    void onPurchase(const CNotificationData& data);
    void onJackpotRequest(const CNotificationData& data);
    /// The largest that the local spins pay, which all of them share.
    double localJackpot();
    void onWhitelist(const CNotificationData& data);
    void onKeyDown(const CNotificationData& data);
    void onScratchcard(const CNotificationData& data);

    bool mIsLogged = false;
    std::deque<Response> mResponseQueue;
    /// Read from the local spins at the first request.
    std::optional<double> mJackpotAmount;
    int mUnreadTimer = UNREAD_REFRESH_INTERVAL;
};

} // namespace vespry
