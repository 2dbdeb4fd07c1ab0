/*
 * Loads a player's friendships from the database and applies the rules for invitations and gifts.
 * Nothing runs on a timer: times are stored, and compared with mNow when a circle is built or
 * asked. Every change is written at once by save. Callers get a Friendship from find or all and
 * hand it back to the other methods.
 */
#include "server/social/FriendCircle.h"

#include "server/World.h"
#include "server/http/Response.h"

#include <algorithm>

namespace vespry::server {
namespace {

constexpr Millis ANSWER_DELAY = 2 * MINUTE;
/// The friend who is pending from the start is in no hurry.
constexpr Millis FIRST_ANSWER_DELAY = DAY;
constexpr Millis GIFT_PERIOD = DAY;

} // namespace

FriendCircle::FriendCircle(World& world, AccountId account) : mDatabase(world.database), mNow(world.clock.now()) {
    const auto user = world.identities.socialUserOf(account);
    if (!user)
        return;
    mUser = user->id;
    meetFriends();
    // An acceptance that fell due since the last visit takes effect here. nextGiftAt stays as it
    // was, so with its first value of 0 a new neighbour's gift is ready at once.
    for (Friendship& friendship : mFriendships) {
        if (friendship.acceptsAt != 0 && friendship.acceptsAt <= mNow) {
            friendship.relation = Relation::NEIGHBOUR;
            friendship.acceptsAt = 0;
            save(friendship);
        }
    }
}

int FriendCircle::neighbourCount() const {
    return static_cast<int>(std::ranges::count(mFriendships, Relation::NEIGHBOUR, &Friendship::relation));
}

Friendship& FriendCircle::find(std::string_view id) {
    const auto found = std::ranges::find(mFriendships, id, &Friendship::id);
    if (found == mFriendships.end())
        throw Refusal(Status::NOT_FOUND, "there is no such friend");
    return *found;
}

void FriendCircle::invite(Friendship& friendship) {
    if (friendship.relation == Relation::INCOMING)
        return answerRequest(friendship, true);
    if (friendship.relation == Relation::NEIGHBOUR || friendship.acceptsAt != 0)
        return;
    if (friendship.relation == Relation::NON_NEIGHBOUR)
        friendship.relation = Relation::PENDING;
    // A second invitation never gets here while acceptsAt is set, so it cannot put the answer off.
    // A NON_PLAYER keeps that relation until the answer falls due.
    friendship.acceptsAt = mNow + ANSWER_DELAY;
    save(friendship);
}

void FriendCircle::answerRequest(Friendship& friendship, bool accept) {
    if (friendship.relation != Relation::INCOMING)
        return;
    friendship.relation = accept ? Relation::NEIGHBOUR : Relation::NON_NEIGHBOUR;
    // The first gift from a friend who asked comes only a day later.
    friendship.nextGiftAt = mNow + GIFT_PERIOD;
    save(friendship);
}

bool FriendCircle::hasGiftFrom(const Friendship& friendship) const {
    return friendship.relation == Relation::NEIGHBOUR && !friendship.person->gift.empty() &&
           friendship.nextGiftAt <= mNow;
}

void FriendCircle::takeGiftFrom(Friendship& friendship) {
    // Counted from now, so gifts left untaken do not pile up.
    friendship.nextGiftAt = mNow + GIFT_PERIOD;
    save(friendship);
}

bool FriendCircle::maySendGiftTo(const Friendship& friendship) const {
    return friendship.relation == Relation::NEIGHBOUR && friendship.mayReceiveAt <= mNow;
}

void FriendCircle::sendGiftTo(Friendship& friendship) {
    if (!maySendGiftTo(friendship))
        return;
    friendship.mayReceiveAt = mNow + GIFT_PERIOD;
    save(friendship);
}

/// Loads the friendships, and begins those that are new.
void FriendCircle::meetFriends() {
    for (const Friend& person : allFriends()) {
        Rows row = mDatabase.query(
            "SELECT relation, accepts_at, next_gift_at, may_receive_at FROM friendships WHERE user = ? AND friend = ?",
            {mUser, person.id});
        if (row.next()) {
            mFriendships.push_back(
                {&person, static_cast<Relation>(row.integer(0)), row.integer(1), row.integer(2), row.integer(3)});
        } else {
            const bool isPending = person.firstRelation == Relation::PENDING;
            mFriendships.push_back({&person, person.firstRelation, isPending ? mNow + FIRST_ANSWER_DELAY : 0});
            // Saved at once, so that the day until the first answer is not counted anew on each
            // request.
            save(mFriendships.back());
        }
    }
}

void FriendCircle::save(const Friendship& friendship) {
    // The relation is stored as its number, so the order of the enumerators must not change.
    mDatabase.run("REPLACE INTO friendships VALUES (?, ?, ?, ?, ?, ?)",
                  {mUser, friendship.person->id, static_cast<std::int64_t>(friendship.relation), friendship.acceptsAt,
                   friendship.nextGiftAt, friendship.mayReceiveAt});
}

} // namespace vespry::server
