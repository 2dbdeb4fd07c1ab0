#pragma once

#include "base/OrderedMap.h"
#include "core/component/CComponent.h"
#include "slots/profile/FriendProfile.h"
#include "slots/profile/ProfilePlayer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vespry {

/// Owns the player's profile, which it asks the server for while it is built, and the friends' profiles. It books
/// spins, mini-games and gifts on the player. Others reach it through the `PersistenceFacade`.
class ProfileMng : public CComponent {
public:
    using Profiles = OrderedMap<std::shared_ptr<Profile>>;

    /// The player's key among all profiles.
    static constexpr char LOGGED_ID[] = "loggedProfile";

    /// The players that the managers before this one held, the current one first, each of another account.
    using Players = std::vector<std::shared_ptr<ProfilePlayer>>;

    /// The first of `predecessors` stands in until the profile answer comes; the one of the answer's account reads it.
    explicit ProfileMng(Players predecessors = {});

    TokenList getTokenList() override;

    /// Null until the first profile answer has been read.
    ProfilePlayer* getProfileLogged() const { return mPlayer.get(); }
    /// Gives the players up for a successor, the current one first: they hear nothing until the successor takes one
    /// in.
    Players releasePlayers();
    Profile* getProfileById(std::string_view id) const;
    /// By id. The player is only among the profiles of `TYPE_GENERIC`.
    Profiles getProfiles(int type = Profile::TYPE_GENERIC) const;

    /// The new friend; null when one of that id was known, who is then read again and given the type.
    FriendProfile* addProfile(const Value& record, int type);
    /// Does nothing for an id that is no friend's.
    void changeProfileType(std::string_view id, int type);

    // Of the last friends answer
    double getNeighboursLastRefreshTimestamp() const { return mLastRefresh; }
    int getNeighboursCount() const { return mNeighboursCount; }
    /// Friends who play.
    int getAppFriendsCount() const { return mAppFriendsCount; }
    int getFriendsCount() const { return mFriendsCount; }

    /// Whether the player likes the game's page on the social network.
    bool getIsFan() const { return mIsFan; }

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    void createPlayer(const Value& answer);
    void sendSoundStatus(int type, bool enabled);
    bool isPlayingForRealMoney() const;
    int addProfiles(const Value& records, int type);

    void onSpinStart(const CNotificationData& data);
    void onSpinEnd(const CNotificationData& data);
    void onMinigameEnd(const CNotificationData& data);
    void onFriends(const CNotificationData& data);
    void onWhitelist(const CNotificationData& data);
    void onInviteCancelled(const CNotificationData& data);
    void onGiftAccepted(const CNotificationData& data);
    void onFriendsInvited(const CNotificationData& data);
    void onComputeXP();
    void onScratchCardComplete(const CNotificationData& data);

    std::shared_ptr<ProfilePlayer> mPlayer;
    /// Of the other accounts that logged in on this device since the start, with what only the device knows of them.
    Players mFormerPlayers;
    OrderedMap<std::shared_ptr<FriendProfile>> mFriends;
    bool mIsFan = false;
    bool mFirstLoad = false;
    int mNeighboursCount = 0;
    int mAppFriendsCount = 0;
    int mFriendsCount = 0;
    double mLastRefresh = 0;
};

} // namespace vespry
