#pragma once

#include "core/net/Browser.h"
#include "core/notification/CFeedNotificationData.h"
#include "slots/online/connector/AwaitedRequests.h"
#include "slots/online/connector/PageAnswers.h"
#include "slots/online/connector/PendingAction.h"
#include "slots/online/connector/SlotsConnector.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class CTransaction;
class ISlotsNetwork;
class OpenGraphStories;
class SocialSdk;

/// Turns the game's tasks into actions of the game server, and the answers back into tasks and parked replies. It owns
/// the network and drives it. Actions leave only while requests are enabled and the player is logged in.
class ExternalConnectorOnline : public SlotsConnector {
public:
    static constexpr int TIME_PENDING_TRANSACTIONS_RETRY = 10000;
    static constexpr int MAX_PENDING_TRANSACTIONS_RETRIES = 6;

    /// Only a browser build has a page.
    ExternalConnectorOnline(const ValueMap& startParameters, std::shared_ptr<SocialSdk> socialSdk,
                            std::shared_ptr<HostPage> page = nullptr);
    ~ExternalConnectorOnline() override;

    TokenList getTokenList() override;

    void login() override;
    bool isLogged() const override;
    bool isSessionSettled() const override;
    bool isLoggedWith(std::string_view platform) const override;
    void flashReady() override;
    bool isBrowserAvailable() const override { return mBrowser.isAvailable(); }
    void setRequestsEnabled(bool enabled) override { mRequestsEnabled = enabled; }
    bool requestTask(std::string_view task, const Value& data = {}) override;
    ISlotsNetwork& getServer() const { return *mNetwork; }

protected:
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;
    bool request(const std::string& action, const Value& args = {}) override;

private:
    // From the game
    void listenToSession();
    void listenToMachine();
    void listenToProfile();
    void listenToShop();
    void listenToSocial();
    void requestAwaited(const std::string& action, const Value& args = {});
    /// With the latest order credited meanwhile.
    void requestProfile();
    /// The same, leaving a profile that has come alone to whoever waits for it.
    void requestCreditThenProfile();
    void onSpinZero();
    static Value openingArguments();
    void onPowerupUse(const CNotificationData& data);
    void onMinigameEnd(const CNotificationData& data);
    void onPagePurchase(const CNotificationData& data);
    void onIngamePurchase(const CNotificationData& data);
    void onFeedPublish(const CFeedNotificationData& feed);

    // To the game
    void onAnswer(const std::string& action, const Value& answer);
    /// A store order credited, now or, for the order asked for, earlier, and what for.
    void onCredit(const Value& answer);
    void onInGameCredit(const Value& answer);
    /// Or asks for it again, when it was reckoned before a change that the player already holds.
    void readProfileUnlessReckonedTooEarly(const Value& profile);
    /// Before a credit is announced.
    void askAgainForAProfileReckonedBefore();
    /// For the order given, or for any when none is.
    void startPurchasePoll(std::optional<std::string> order = std::nullopt);
    void updatePurchasePoll(int dt);
    void postOldestFeed(const std::string& feedId);

    Browser mBrowser;
    PageAnswers mPageAnswers;
    Lifetime mListeningToPage;
    std::unique_ptr<ISlotsNetwork> mNetwork;
    /// Null while the stories are switched off.
    std::unique_ptr<OpenGraphStories> mStories;
    bool mRequestsEnabled = false;
    /// A power-up use that could not be sent, to cancel.
    bool mOwesPowerupCancel = false;
    AwaitedRequests mAwaited;
    /// Actions sent in this session that the player sees take effect at once, whose answers have not come yet.
    int mShownChangesUnanswered = 0;
    std::optional<PendingAction> mPurchasePoll;
    /// The store order whose credit the poll waits for.
    std::optional<std::string> mPolledOrder;
    /// Sent to the server, and not answered yet, oldest first.
    std::deque<std::shared_ptr<CTransaction>> mInGamePurchases;
    /// Posts that wait for their id, oldest first.
    std::deque<CFeedNotificationData> mPendingFeeds;
};

} // namespace vespry
