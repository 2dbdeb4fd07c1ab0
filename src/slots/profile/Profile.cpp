/*
 * Fills a person's profile from a server answer and derives the level from the experience by way
 * of the level rules. The picture is created on first demand, and build drops it so that a newly
 * read address takes effect. Flags live in one map by name, and a change is announced only on
 * request.
 */
#include "slots/profile/Profile.h"

#include "core/config/EmbeddedAssets.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/LevelDefinitionMng.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

constexpr std::array<std::string_view, 3> PREFERENCES = {
    Profile::PREFERENCES_FLAG_MUSIC, Profile::PREFERENCES_FLAG_SOUND_FX, Profile::PREFERENCES_FLAG_HIGH_QUALITY};

} // namespace

Profile::Profile(int type) : mProfileType(type) {
    // The same default that readFlags uses for a preference the answer does not mention.
    for (const std::string_view preference : PREFERENCES)
        mFlags.set(preference, true);
    mFlags.set(FLAG_FIRST_ENTER_LOBBY_IN_SESSION, true);
}

void Profile::readJson(const Value& answer) {
    mName = answer["name"].toText();
    mFirstName = answer["firstName"].toText();
    mID = answer["uid"].toText();
    mUserCoins = answer["coins"].toNumber();
    mUserXP = answer["xp"].toNumber();
    // Must follow the reading of the experience. If it throws, the picture address, the tutorial
    // mark and the flags keep their former values.
    takeLevelFromXP();
    if (answer["picture"].truthy())
        mPictureURL = answer["picture"].toText();
    // Only ever raised here, so an answer that does not know of a finished tutorial cannot undo
    // it.
    if (answer["tutorialCompleted"].truthy())
        mTutorialComplete = true;
    readFlags(answer);
}

void Profile::build() {
    mPicture.reset();
    if (mProfileType == TYPE_PLAYER)
        getPicture();
}

std::string Profile::getPlayerFirstName() const {
    return mFirstName.empty() ? getPlayerNameShort() : mFirstName;
}

std::string Profile::getPlayerNameShort() const {
    // In a name without a blank, find gives npos and substr returns the whole name.
    return mName.substr(0, mName.find(' '));
}

TexturePtr Profile::getPicture() {
    if (!mPicture) {
        mPicture = create<Image>(EmbeddedAssets::texture(EmbeddedAssets::DefaultPicture));
        // The loader gets the image itself, so later calls return whatever texture that image then
        // holds.
        if (!mPictureURL.empty())
            CResourceMng::getInstance().getTextureExternal(mPictureURL, mPicture);
    }
    return mPicture->texture();
}

// This version leaves the level alone whatever the second argument says; an override may act on
// it.
void Profile::setXP(double xp, bool) {
    if (!std::isnan(xp))
        mUserXP = xp;
}

void Profile::addXP(double amount, bool computeLevel) {
    // Zero passes on purpose: addXP(0) changes no experience but still reaches the virtual setXP,
    // which lets an override check the level. NaN fails the comparison.
    if (amount >= 0)
        setXP(mUserXP + amount, computeLevel);
}

int Profile::getXPLevel() const {
    return mUserLevelDef ? mUserLevelDef->getNumericLevel() : 0;
}

std::string Profile::getStatus() const {
    return mUserLevelDef ? mUserLevelDef->getNameToDisplay() : "";
}

void Profile::setFlag(std::string_view name, bool value, bool announce) {
    mFlags.set(name, value);
    if (announce)
        send(SlotsNotificationTask::PROFILE_FLAG_CHANGE,
             SlotsNotificationDataFactory::getProfileFlagsObject(name, value));
}

void Profile::takeLevelFromXP() {
    // Checked before it is stored, so a failed lookup leaves the former level in place.
    auto level = rules<LevelDefinitionMng>().getDefByXP(mUserXP);
    if (!level)
        throw std::runtime_error("No levels are defined");
    mUserLevelDef = std::move(level);
}

void Profile::readFlags(const Value& answer) {
    const Value& flags = answer["flags"];
    // A missing preference counts as on; only one that is present and false turns it off.
    for (const std::string_view preference : PREFERENCES)
        mFlags.set(preference, flags[preference].isNone() || flags[preference].truthy());
    // Without a map of flags these two keep their values, whereas in a map that lacks them they
    // become false.
    if (flags.isMap()) {
        for (const std::string_view name : {FLAG_SCRATCH_CARD_TUTORIAL_SHOWN, FLAG_HAS_PLAYED_RMG})
            mFlags.set(name, flags[name].truthy());
    }
    mFlags.set(FLAG_SUITE_CASH_REFUND_PENDING, answer["suiteCash"].toInt() > 0);
}

} // namespace vespry
