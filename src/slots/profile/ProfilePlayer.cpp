#include "slots/profile/ProfilePlayer.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CTransaction.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/BetableWallet.h"
#include "slots/profile/Crediting.h"
#include "slots/profile/PlayerTracking.h"
#include "slots/rules/LevelDefinitionMng.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/SettingsMng.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr double SECOND_MS = 1000;
constexpr double MINUTE_MS = 60 * SECOND_MS;
constexpr auto& FREE_CARD = ScratchCardDefinition::CARD_SKU_FREE;
constexpr auto& PAID_CARD = ScratchCardDefinition::CARD_SKU_PAID;

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

/// Stores a count that the server sends as a number or as a text that begins with one. Absent or 0 changes nothing.
void readCount(const Value& value, int& count) {
    if (value.truthy())
        count = toInt(static_cast<double>(std::strtoll(value.toText().c_str(), nullptr, 10)));
}

/// False for NaN, where an answer did not say, and for the -1 of a player that has read none.
bool isMoment(double milliseconds) {
    return milliseconds >= 0;
}

} // namespace

ProfilePlayer::ProfilePlayer()
    : Profile(TYPE_PLAYER),
      mScratchcardsPending{{FREE_CARD, 0}, {PAID_CARD, 0}},
      mScratchcardRewardIndexes(mScratchcardsPending) {
    on(SERVER_PROFILE_RECEIVED, &ProfilePlayer::onProfileReceived);
    on(PROFILE_COLLECT_BONUS_COLLECT, &ProfilePlayer::onCollectBonus);
    on(PROFILE_SENT_FRIEND_GIFT, &ProfilePlayer::onGiftSent);
    on(PROFILE_ADD_FRIEND_WHITELIST, &ProfilePlayer::onFriendWhitelisted);
    on(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, &ProfilePlayer::onPurchase);
    on(BROWSER_UNREAD_MESSAGES_RESPONSE,
       [this](const CNotificationData& data) { mUnreadMessagesCount = data["unreadCount"].toInt(); });
    on(SERVER_SCRATCHCARD_CONSUME_RECEIVED, &ProfilePlayer::onScratchcardPrize);
    // Whichever purchase these end, the free pack may be asked for again.
    for (const Task task : {PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, SERVER_LOG_OUT})
        on(task, [this] { mFreePackRequest.reset(); });
}

void ProfilePlayer::readJson(const Value& answer) {
    // Experience earned since the last level check, as by a bonus spin whose game is still to be played, waits for
    // the check that announces the level it passed; an answer read in between must not take the level silently.
    const bool checkPending = mLevelCheckDue || mUserXP > mLastComputedXp;
    const auto levelBefore = getXPLevelDef();
    Profile::readJson(answer);
    mLevelPaidByServer = getXPLevel();
    const bool levelPassed = levelBefore && levelBefore->getNumericLevel() < getXPLevel();
    if (checkPending && levelPassed)
        holdLevel(levelBefore);
    if (!mTutorialComplete)
        PlayerTracking::tutorialStarted(*this);
    readPowerups(answer);

    const auto settings = rules<SettingsMng>().get();
    if (!settings)
        throw std::runtime_error("The settings are not defined");
    mCollectBonus.setPeriod(settings->getCollectBonusTimer());
    mCollectBonus.resume(answer["timeSinceLastCollectBonus"]);
    if (!checkPending)
        mLastComputedXp = mUserXP;

    readStatistics(answer);
    readScratchcards(answer);
    if (const Value& machines = answer["earlyUnlockedMachines"]; machines.isList()) {
        mEarlyUnlockedMachines.clear();
        for (const Value& sku : machines.list())
            mEarlyUnlockedMachines.push_back(sku.toText());
    }
    readFreePack(answer);
    if (answer["promotion"].truthy()) {
        mActivePromotions = split(answer["promotion"].toText(), ",");
        currentPromotionCountdown = answer["promotionTimeleft"].toNumber(0);
    }
}

void ProfilePlayer::readLogin(const Value& answer) {
    mUserPowerups.clear();
    mEarlyUnlockedMachines.clear();
    for (OrderedMap<int>* perCard : {&mScratchcardsPending, &mScratchcardRewardIndexes}) {
        for (auto& [sku, count] : *perCard)
            count = 0;
    }
    mActivePromotions.clear();
    currentPromotionCountdown = 0;
    // These go by the login, not by the run: each lobby that a login builds offers the restore of purchases again and
    // greets with the hottest jackpot, and the machines may remind of the daily bonus once more.
    setFlag(FLAG_HAS_RESTORED_PURCHASES_THIS_SESSION, false);
    setFlag(FLAG_FIRST_ENTER_LOBBY_IN_SESSION, true);
    setFlag(FLAG_DAILY_COLLECT_REMINDER_SHOWN, false);
    const int levelBefore = getXPLevelDef() ? getXPLevel() : 0;
    const double computedBefore = mLastComputedXp;
    readJson(answer);
    announceLevelReachedMeanwhile(levelBefore, computedBefore);
    // The rules may have been read anew since, as for a Reload.
    const auto sameMachine = [](const MachinePtr& machine) {
        return machine ? findDef<MachineDefinition>(machine->getSku()) : nullptr;
    };
    mMachineDef = sameMachine(mMachineDef);
    mLobbySelectedMachine = sameMachine(mLobbySelectedMachine);
}

bool ProfilePlayer::holdsProgressOf(const Value& answer) const {
    // The server moves an account's progress whole, with the moment it began, and an account that it makes anew
    // begins anew: a progress that began at another moment is not the one that this player knew, though the account
    // be the same.
    const std::string account = answer["uid"].toText();
    const double since = answer["playerSince"].toNumber();
    const bool sameAccount = account.empty() || mID.empty() || account == mID;
    const bool sameStart = !isMoment(since) || !isMoment(mPlayerSince) || since == mPlayerSince;
    return sameAccount && sameStart;
}

void ProfilePlayer::announceLevelReachedMeanwhile(int levelBefore, double computedBefore) {
    // Spins whose answers were lost may have passed a level at the server: it is announced as the device's own level
    // would have been, and the answer's balance holds its reward already. A level check still to come holds the
    // level by itself.
    if (levelBefore == 0 || !mTutorialComplete || getXPLevel() <= levelBefore)
        return;
    holdLevel(rules<LevelDefinitionMng>().getDefByXP(computedBefore));
    mLastComputedXp = computedBefore;
    computeXpIncrement();
}

void ProfilePlayer::update(int dt) {
    currentPromotionCountdown = std::max(currentPromotionCountdown - dt, 0.0);
}

void ProfilePlayer::setXP(double xp, bool computeLevel) {
    if (std::isnan(xp))
        return;
    mUserXP = xp;
    if (computeLevel)
        computeXpIncrement();
    send(PROFILE_XP_CHANGE, {{"useAnimations", true}});
}

int ProfilePlayer::getPowerupsTotal() const {
    double total = 0;
    for (const auto& [sku, count] : mUserPowerups)
        total += count;
    return toInt(total);
}

void ProfilePlayer::setPowerups(std::string_view sku, int count) {
    if (count == 0)
        mUserPowerups.erase(sku);
    else
        mUserPowerups.set(sku, count);
}

void ProfilePlayer::addPowerups(std::string_view sku, int amount) {
    // The button gives the next power-up without asking whether it is owned.
    if (amount > 0 && getPowerupsTotal() == 0)
        mNextPowerup = sku;
    setPowerups(sku, toInt(static_cast<double>(getPowerupAmount(sku)) + amount));
}

double ProfilePlayer::getCollectBonusCompleteCountdownInSeconds() const {
    return getCollectBonusCompleteCountdown() / SECOND_MS;
}

int ProfilePlayer::getCollectBonusMaxAmount() const {
    return getXPLevelDef() ? getXPLevelDef()->getCollectBonusMaxAmount() : 0;
}

double ProfilePlayer::getCollectPowerupCompleteCountdown() const {
    return std::trunc(mCollectPowerup.countdown());
}

double ProfilePlayer::getCollectPowerupCompleteCountdownInSeconds() const {
    return getCollectPowerupCompleteCountdown() / SECOND_MS;
}

void ProfilePlayer::setScratchcardPending(std::string_view cardSku, int count) {
    if (int* pending = mScratchcardsPending.find(cardSku))
        *pending = count;
}

void ProfilePlayer::advanceScratchcardRewardIndex(std::string_view cardSku) {
    int* index = mScratchcardRewardIndexes.find(cardSku);
    if (!index)
        return;
    *index = toInt(*index + 1.0);
    if (const auto card = findDef<ScratchCardDefinition>(cardSku))
        *index = wrapIndex(*index, static_cast<int>(card->getRewardSequence().size()));
}

bool ProfilePlayer::isMachineEarlyUnlocked(std::string_view machineSku) const {
    return contains(mEarlyUnlockedMachines, machineSku);
}

void ProfilePlayer::addEarlyUnlockedMachine(const std::string& machineSku) {
    if (!isMachineEarlyUnlocked(machineSku))
        mEarlyUnlockedMachines.push_back(machineSku);
}

bool ProfilePlayer::isMachineLocked(std::string_view machineSku) const {
    const auto machine = findDef<MachineDefinition>(machineSku);
    if (!machine || isMachineEarlyUnlocked(machineSku))
        return false;
    const PersistenceFacade& facade = PersistenceFacade::getInstance();
    const bool byLevel =
        machine->hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_LEVEL) && machine->getLevel() > getXPLevel();
    const bool byNeighbours = machine->hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_NEIGHBOURS) &&
                              machine->getNeighbours() > facade.getProfilesCount(TYPE_NEIGHBOUR);
    return byLevel || byNeighbours || !machine->isMachineUnlockedByDate(facade.getServerDate());
}

bool ProfilePlayer::isFriendInGiftWhitelist(std::string_view friendId, std::string_view giftSku) const {
    return contains(mGiftFriendWhitelist.get(giftSku), friendId);
}

void ProfilePlayer::setWhitelistBySku(std::string_view giftSku, std::vector<std::string> friendIds) {
    mGiftFriendWhitelist.set(giftSku, std::move(friendIds));
}

double ProfilePlayer::getBetWallet() const {
    return BetableWallet::getInstance().balance();
}

void ProfilePlayer::readPowerups(const Value& answer) {
    for (const auto& [sku, count] : answer["powUps"].map())
        mUserPowerups.set(sku, count.toInt());
    if (!mTutorialComplete && answer["tutorialPowerup"].truthy()) {
        mNextPowerup = answer["tutorialPowerup"].toText();
        addPowerups(mNextPowerup, 1);
    }
}

void ProfilePlayer::readStatistics(const Value& answer) {
    mPlayerSince = answer["playerSince"].toNumber();
    mTotalSpins = answer["totalSpins"].toNumber();
    mMaxWinning = answer["maxWinning"].toNumber();
    mMaxCoinsBalance = answer["maxCoins"].toNumber();
    mPowerupsUsed = answer["powUpsUsed"].toNumber();
}

void ProfilePlayer::readScratchcards(const Value& answer) {
    if (answer["showFreeScratchcard"].truthy())
        mScratchcardsPending[FREE_CARD] = 1;
    readCount(answer["premiumScratchcardRemaining"], mScratchcardsPending[PAID_CARD]);
    readCount(answer["freeScratchcardIndex"], mScratchcardRewardIndexes[FREE_CARD]);
    readCount(answer["premiumScratchcardIndex"], mScratchcardRewardIndexes[PAID_CARD]);
    if (!answer["tutorialCompleted"].truthy()) {
        mScratchcardsPending[FREE_CARD] = 0;
        mScratchcardsPending[PAID_CARD] = 0;
    }
}

void ProfilePlayer::readFreePack(const Value& answer) {
    const auto packs = rules<PowerupPackDefinitionMng>().getDefs();
    const auto freePack = std::ranges::find_if(packs, [](const auto& pack) { return pack->getPrice() == 0; });
    if (freePack != packs.end())
        mCollectPowerup.setPeriod(toInt((*freePack)->getCooldownMinutes() * MINUTE_MS));
    mCollectPowerup.resume(answer["timeSinceLastPowerupCollect"]);
}

void ProfilePlayer::computeXpIncrement() {
    mLevelCheckDue = false;
    if (!getXPLevelDef())
        return;
    if (mUserXP >= getXPLevelDef()->getMaxXP())
        levelUp();
    announceUnlockedMachine();
    // The server may lower the experience but never the level, whose machine must not be announced a second time.
    mLastComputedXp = std::max(mUserXP, getXPLevelDef()->getMinXP());
}

void ProfilePlayer::levelUp() {
    takeLevelFromXP();
    // A profile answer read after the level was reached told a balance that holds its reward.
    if (getXPLevel() > mLevelPaidByServer)
        addCoins(getXPLevelDef()->getRewardCoins());
    send(PROFILE_XP_LEVEL_UP);
    PlayerTracking::leveledUp(*this);
}

void ProfilePlayer::announceUnlockedMachine() {
    const auto lastLevel = rules<LevelDefinitionMng>().getDefByXP(mLastComputedXp);
    const auto& machines = rules<MachineDefinitionMng>();
    const auto reached = machines.getDefByLevel(getXPLevel());
    if (!lastLevel || !reached || reached == machines.getDefByLevel(lastLevel->getNumericLevel()))
        return;
    if (reached->hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_LEVEL) &&
        !isMachineEarlyUnlocked(reached->getSku())) {
        mLobbySelectedMachine = reached;
        send(PROFILE_MACHINE_UNLOCKED);
    }
}

void ProfilePlayer::onProfileReceived(const CNotificationData& data) {
    // A profile of another account, as a new login's that comes before its lobby is built, is not this player's. Read
    // into it, it would make this player that account's, with what the device alone knows of this one, and this
    // account would come back as a player new to the device. The lobby that the login builds reads it into its own.
    // Nor is a profile of this account whose progress the server has since moved away, as a late answer of the session
    // that a change of account replaced: read, it would make that progress this player's.
    if (!holdsProgressOf(data["data"]))
        return;
    readJson(data["data"]);
    send(SERVER_PROFILE_PROCESSED, {{"profile", sharedFrom(this)}});
    // A profile read again in the middle of play, as when the server books the tutorial, may bring other balances.
    send(UPDATE_HUD, {{"useAnimations", true}});
}

void ProfilePlayer::onCollectBonus(const CNotificationData& data) {
    addCoins(data["collectedAmount"].toNumber(0));
    PlayerTracking::bonusCollected(*this);
    mCollectBonus.restart();
}

void ProfilePlayer::onGiftSent(const CNotificationData& data) {
    if (auto* friendIds = mGiftFriendWhitelist.find(data["sku"].toText()))
        std::erase(*friendIds, data["id"].toText());
}

void ProfilePlayer::onFriendWhitelisted(const CNotificationData& data) {
    auto* friendIds = mGiftFriendWhitelist.find(data["sku"].toText());
    if (friendIds && !contains(*friendIds, data["id"].toText()))
        friendIds->push_back(data["id"].toText());
}

void ProfilePlayer::onPurchase(const CNotificationData& data) {
    const auto transaction = data["transaction"].as<CTransaction>();
    if (!transaction)
        return;
    // A purchase that a profile paid is in the balance that it told.
    if (!transaction->isInBalance)
        Crediting::creditPurchase(*this, *transaction);
    send(UPDATE_HUD, {{"useAnimations", true}});
    // The sku may by now name the variant that the server chose; the id still names the pack.
    if (const auto pack = findDef<PowerupPackDefinition>(transaction->productID); pack && pack->getPrice() == 0) {
        mCollectPowerup.restart();
        mFreePackRequest.reset();
    }
    PlayerTracking::purchased(*this, *transaction);
}

void ProfilePlayer::onScratchcardPrize(const CNotificationData& data) {
    addCoins(std::max(data["coins"].toNumber(0), 0.0));
    for (const Value& sku : data["powerups"].list())
        addPowerups(sku.toText(), 1);
    send(UPDATE_HUD, {{"useAnimations", true}});
}

} // namespace vespry
