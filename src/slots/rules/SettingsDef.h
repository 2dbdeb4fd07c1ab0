/*
 * Carries the game-wide tuning values, each with a starting value that holds until the rules are
 * read. The definition is filled once through doFromXml and then only read through getters, which
 * hand out the stored values without converting them.
 */
#pragma once

#include "base/Numbers.h"
#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// The game-wide numbers. There is exactly one such definition.
class SettingsDef : public PKDef {
public:
    // The name under which other managers can declare a dependency on this one, as the scratch
    // cards do with theirs.
    static constexpr auto& MANAGER = SlotsComponentName::SETTINGS;
    static constexpr char RULES_FILE[] = "settingsDefinitions";

    // SettingsMng::get looks up this sku, so the definition in the rules must carry it.
    static constexpr char SKU[] = "1";

    int getSpinsToPowerup() const { return mSpinsToPowerup; }
    const std::string& getStartMachineSku() const { return mStartMachineSku; }
    int getSuiteCashToCoins() const { return mSuiteCashToCoins; }
    int getFriendCollectMinTime() const { return mFriendCollectMinTime; }
    /// A win of this many bets per line is a big win.
    int getBigWinArea() const { return mBigWinArea; }
    /// Seconds.
    double getInactivityInterval() const { return mInactivityInterval; }
    int getFriendsCollectLimit() const { return mFriendsCollectLimit; }
    int getFriendsBarNonNeighbourSlots() const { return mFriendsBarNonNeighbourSlots; }
    double getFriendsBarNonNeighbourPerNonPlayingRatio() const { return mFriendsBarPlayingRatio; }
    int getCoinsShowCollectPopup() const { return mCoinsShowCollectPopup; }
    int getTargetSpinsPerMachine() const { return mTargetSpinsPerMachine; }
    int getLikeBonus() const { return mLikeBonus; }
    /// Milliseconds.
    int getCollectBonusTimer() const { return mCollectBonusTimer; }
    /// Milliseconds.
    int getScratchcardTimer() const { return mScratchcardTimer; }

    /// Only bets earn experience, so this is always 0.
    double getXPToAddDependingOnCoinsWon(double /*winRatio*/, double /*bet*/) const { return 0; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    static constexpr int HOUR_SECONDS = 3600;
    // These constants build on one another and must stay in this order, since a static member's
    // initializer can use only members declared before it.
    static constexpr int HOUR_MS = 1000 * HOUR_SECONDS;
    // 86400000, well within an int. Milliseconds in an int reach a little over 24 days, which
    // bounds the timers below.
    static constexpr int DAY_MS = 24 * HOUR_MS;

    int mSpinsToPowerup = 0;
    std::string mStartMachineSku;
    int mSuiteCashToCoins = 0;
    int mFriendCollectMinTime = DAY_MS;
    int mBigWinArea = 0;
    double mInactivityInterval = 3000;
    double mRewardXPFactor = NOT_A_NUMBER;
    int mFriendsCollectLimit = 25;
    int mFriendsBarNonNeighbourSlots = 18;
    double mFriendsBarPlayingRatio = 0.5;
    int mCoinsShowCollectPopup = 0;
    int mTargetSpinsPerMachine = 15;
    int mLikeBonus = 0;
    // 14400000 milliseconds.
    int mCollectBonusTimer = 4 * HOUR_MS;
    int mScratchcardTimer = DAY_MS;
};

} // namespace vespry
