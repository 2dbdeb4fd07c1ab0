#pragma once

#include "base/Random.h"
#include "journeys/MonkeyWatch.h"
#include "services/social/LocalSocialSdk.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class CNotificationData;
class GameDriver;
struct Task;

/// What the accounts mix meets its changes of account with, beside the weather. Now and then a game reply comes late,
/// so that what the player switches, collects or wins meanwhile waits behind it in the session when the player changes
/// account, or a lobby's friends list does, so that it comes after a change: the next one asked for, or one that has
/// just gone, which the account logged in after the change meets in its social popups. The replies to the requests of a
/// change's login are often lost after the server did the work, or late. And at each Connect the social network's login
/// form holds the user whom the device knows, a new one, one with whom another device opened the game and never played,
/// or one seen earlier in the run, so that the server moves a guest's progress to a social account and leaves the guest
/// as new. All of it is drawn from the monkey's own chance.
class AccountTroubles final : public MonkeyWatch {
public:
    using Recorder = std::function<void(std::string)>;

    /// With `lateFriendsLists`, a friends list that has just gone is made late now and then as well.
    AccountTroubles(Random& random, Recorder record, bool lateFriendsLists)
        : mRandom(random), mRecord(std::move(record)), mLateFriendsLists(lateFriendsLists) {}

    void attach(GameDriver& game) override;
    void advance(double seconds, bool resting) override;

    /// Whether a reply is late, or the next will be, so that the session holds what the player does meanwhile.
    bool holdsALateReply() const { return mLateMs > 0 || mLateFor > 0; }
    /// Whether the friends list of an account is late still, and a login has answered since it went.
    bool holdsAnOldFriendsList() const;
    /// Before a Connect: puts the user that it draws into the login form.
    void fillInTheLoginForm();

private:
    void onTask(Task task, const CNotificationData* data);
    void troubleTheLogin();
    /// Makes the friends list that has just gone late.
    void holdTheFriendsList();
    /// A user whom another device signs up at the network and logs into the game with once, making an account that
    /// is never played; none when the server could not be reached.
    std::optional<LocalSocialSdk::User> openedElsewhere();
    void remember(const LocalSocialSdk::User& user);

    Random& mRandom;
    Recorder mRecord;
    GameDriver* mGame = nullptr;
    /// How late the next reply to that address will be, until its request goes; then for how long it is late still.
    const char* mLateAddress = "";
    double mLateMs = 0;
    double mLateFor = 0;
    const bool mLateFriendsLists;
    /// A login answered since the late request went.
    bool mLoggedInSince = false;
    /// Of the requests, those already looked at.
    std::size_t mRequestsSeen = 0;
    bool mResting = false;
    /// Of the social network, as they were seen in the login form.
    std::vector<LocalSocialSdk::User> mUsers;
};

} // namespace vespry
