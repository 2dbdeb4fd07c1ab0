#pragma once

#include "slots/profile/CollectTimer.h"
#include "slots/profile/Profile.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

class CTransaction;
class MachineDefinition;

/// The logged player: everything that the profile answer holds, and the rules for levels and machine locks. A new
/// login makes a new one. `Crediting` books purchases on it.
class ProfilePlayer : public Profile {
public:
    using MachinePtr = std::shared_ptr<const MachineDefinition>;

    ProfilePlayer();

    void readJson(const Value& answer) override;
    /// The answer of a new login of this player's account: the server's figures replace those held, including what
    /// a read in place keeps when the answer leaves it out, and what the device alone knows stays.
    void readLogin(const Value& answer);
    /// Whether a profile answer tells of the progress that this player holds: that of its account, begun when its own
    /// began. Where either side does not say, as before the first answer, it may be.
    bool holdsProgressOf(const Value& answer) const;
    void update(int dt) override;
    /// With `computeLevel`, also announces the level and the machine that have been reached.
    void setXP(double xp, bool computeLevel = true) override;
    /// A spin has started, whose end checks the level: a profile read before then leaves the level that it passed to
    /// be announced by that check, even one that was reckoned before the spin and took its experience back.
    void awaitLevelCheck() { mLevelCheckDue = true; }

    int getPowerupsTotal() const;
    /// Counts by sku.
    OrderedMap<int> getAllPowerupsTotalAmount() const { return mUserPowerups; }
    int getPowerupAmount(std::string_view sku) const { return mUserPowerups.get(sku); }
    void setPowerups(std::string_view sku, int count);
    void addPowerups(std::string_view sku, int amount);

    // The timed coin bonus and the free power-up pack. Times are milliseconds unless the name says otherwise.
    int getCollectBonusMaxTime() const { return mCollectBonus.period(); }
    double getCollectBonusCompleteCountdown() const { return mCollectBonus.countdown(); }
    double getCollectBonusCompleteCountdownInSeconds() const;
    int getCollectBonusMaxAmount() const;
    int getCollectPowerupMaxTime() const { return mCollectPowerup.period(); }
    double getCollectPowerupCompleteCountdown() const;
    double getCollectPowerupCompleteCountdownInSeconds() const;
    /// Whether a free pack has been asked for and not yet settled. The shop's page and the power-up list over it both
    /// hand it out, and both lie above the purchase lock, so each asks here before it asks the purchase service.
    bool isFreePackRequested() const { return !mFreePackRequest.expired(); }
    void setFreePackRequest(const std::shared_ptr<CTransaction>& transaction) { mFreePackRequest = transaction; }

    // Scratch cards, by the sku of their kind
    int getScratchcardPending(std::string_view cardSku) const { return mScratchcardsPending.get(cardSku); }
    void setScratchcardPending(std::string_view cardSku, int count);
    int getScratchcardRewardIndex(std::string_view cardSku) const { return mScratchcardRewardIndexes.get(cardSku); }
    void advanceScratchcardRewardIndex(std::string_view cardSku);

    const std::vector<std::string>& getEarlyUnlockedMachines() const { return mEarlyUnlockedMachines; }
    bool isMachineEarlyUnlocked(std::string_view machineSku) const;
    void addEarlyUnlockedMachine(const std::string& machineSku);
    bool isMachineLocked(std::string_view machineSku) const;
    /// The machine that the lobby opens on, or null.
    const MachinePtr& getLobbySelectedMachine() const { return mLobbySelectedMachine; }
    void setLobbySelectedMachine(MachinePtr machine) { mLobbySelectedMachine = std::move(machine); }
    /// The machine being played, or null.
    const MachinePtr& getGameDefinition() const { return mMachineDef; }
    void setGameDefinition(MachinePtr machine) { mMachineDef = std::move(machine); }

    // Statistics: -1 before the answer is read, NaN where it had none
    double getPlayerSince() const { return mPlayerSince; }
    double getTotalSpins() const { return mTotalSpins; }
    double getMaxWinning() const { return mMaxWinning; }
    double getMaxCoinsBalance() const { return mMaxCoinsBalance; }
    double getPowerupsUsed() const { return mPowerupsUsed; }

    bool isFriendInGiftWhitelist(std::string_view friendId, std::string_view giftSku) const;
    void setWhitelistBySku(std::string_view giftSku, std::vector<std::string> friendIds);
    int getUnreadMessagesCount() const { return mUnreadMessagesCount; }

    const std::string& getButtonPressed() const { return mLastButtonPressed; }
    void setButtonPressed(std::string name) { mLastButtonPressed = std::move(name); }
    /// The service chosen in the game-mode choice; empty before that.
    const std::string& gotoService() const { return mGotoService; }
    void setGotoService(std::string service) { mGotoService = std::move(service); }
    /// The real-money balance.
    double getBetWallet() const;
    /// The skus of the promotion packs on offer.
    const std::vector<std::string>& getActivePromotions() const { return mActivePromotions; }

    /// The sku of the power-up that the power-up button gives next.
    std::string mNextPowerup;
    /// Milliseconds.
    double currentPromotionCountdown = 0;
    // What has happened on this device since the account logged in first
    bool shownRateUsPopup = false;
    bool mChartboostShown = false;
    std::vector<std::string> mTutorialCompletedGroups;

private:
    void readPowerups(const Value& answer);
    void readStatistics(const Value& answer);
    void readScratchcards(const Value& answer);
    void readFreePack(const Value& answer);

    void computeXpIncrement();
    /// After a new login's answer: a level that the server passed while the device held `levelBefore`.
    void announceLevelReachedMeanwhile(int levelBefore, double computedBefore);
    void levelUp();
    void announceUnlockedMachine();

    void onProfileReceived(const CNotificationData& data);
    void onCollectBonus(const CNotificationData& data);
    void onGiftSent(const CNotificationData& data);
    void onFriendWhitelisted(const CNotificationData& data);
    void onPurchase(const CNotificationData& data);
    void onScratchcardPrize(const CNotificationData& data);

    OrderedMap<int> mUserPowerups;
    MachinePtr mMachineDef;
    MachinePtr mLobbySelectedMachine;
    std::vector<std::string> mEarlyUnlockedMachines;
    double mLastComputedXp = 0;
    /// From a spin's start to its level check.
    bool mLevelCheckDue = false;
    /// The level of the last profile answer, whose balance holds the rewards of every level up to it.
    int mLevelPaidByServer = 0;
    double mPlayerSince = -1;
    double mTotalSpins = -1;
    double mMaxWinning = -1;
    double mMaxCoinsBalance = -1;
    double mPowerupsUsed = -1;
    CollectTimer mCollectBonus;
    CollectTimer mCollectPowerup;
    /// Unheld, it has left the purchase service, which keeps a transaction while it is queued or being served.
    std::weak_ptr<CTransaction> mFreePackRequest;
    OrderedMap<int> mScratchcardsPending;
    OrderedMap<int> mScratchcardRewardIndexes;
    OrderedMap<std::vector<std::string>> mGiftFriendWhitelist;
    int mUnreadMessagesCount = 0;
    std::string mGotoService;
    std::string mLastButtonPressed;
    std::vector<std::string> mActivePromotions;
};

} // namespace vespry
