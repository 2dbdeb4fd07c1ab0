#pragma once

#include "server/social/Friends.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry::server {

class Database;
struct World;

/// What has passed between the player and one friend.
struct Friendship {
    const Friend* person = nullptr;
    Relation relation = Relation::NON_PLAYER;
    /// When the friend accepts the player's invitation; 0 when none is open.
    Millis acceptsAt = 0;
    /// When the friend's next gift is in the inbox.
    Millis nextGiftAt = 0;
    /// From when the player may send the friend another gift.
    Millis mayReceiveAt = 0;

    std::string id() const { return std::string(person->id); }
};

/// An account's friends as they stand now. A guest has none.
class FriendCircle {
public:
    FriendCircle(World& world, AccountId account);

    const std::vector<Friendship>& all() const { return mFriendships; }
    int neighbourCount() const;
    /// Refuses the request when the id is no friend's.
    Friendship& find(std::string_view id);

    /// The friend accepts a little later; one who had asked first does so at once.
    void invite(Friendship& friendship);
    void answerRequest(Friendship& friendship, bool accept);

    bool hasGiftFrom(const Friendship& friendship) const;
    void takeGiftFrom(Friendship& friendship);
    bool maySendGiftTo(const Friendship& friendship) const;
    void sendGiftTo(Friendship& friendship);

private:
    void meetFriends();
    void save(const Friendship& friendship);

    Database& mDatabase;
    Millis mNow;
    std::string mUser;
    std::vector<Friendship> mFriendships;
};

} // namespace vespry::server
