/*
 * Fills a friend's profile from one record. The experience is stored first, because the level is
 * worked out from it.
 */
#include "slots/profile/FriendProfile.h"

namespace vespry {

void FriendProfile::readJson(const Value& record) {
    mUserXP = record["exp"].toNumber();
    takeLevelFromXP();
    setCoins(record["coins"].toNumber());
    mPictureURL = record["picture"].toText();
    mID = record["platformId"].toText();
    mPlatform = record["platform"].toText();
    mName = record["name"].toText();
    mFirstName = record["firstName"].toText();
}

} // namespace vespry
