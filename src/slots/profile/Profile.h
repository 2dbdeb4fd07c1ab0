#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "base/Value.h"
#include "core/notification/NotifyReceiver.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class Image;
class LevelDefinition;

/// What the client knows of one person, the player or a friend. It lives in memory only: the game server holds the
/// truth. A text that is not known is empty, and such a number is NaN.
class Profile : public Object, public NotifyReceiver {
public:
    enum Type {
        /// Stands for any type.
        TYPE_GENERIC,
        TYPE_PLAYER,
        TYPE_NEIGHBOUR,
        /// Has asked the player to become neighbours.
        TYPE_INCOMING,
        /// Has been asked by the player.
        TYPE_PENDING,
        TYPE_NON_NEIGHBOUR,
        TYPE_NON_PLAYER,
        NUM_TYPES
    };

    static constexpr char PREFERENCES_FLAG_SOUND_FX[] = "fx";
    static constexpr char PREFERENCES_FLAG_MUSIC[] = "music";
    static constexpr char PREFERENCES_FLAG_HIGH_QUALITY[] = "quality";
    static constexpr char FLAG_SUITE_CASH_REFUND_PENDING[] = "suiteCashRefundPending";
    static constexpr char FLAG_SCRATCH_CARD_TUTORIAL_SHOWN[] = "scratchCardTutorialShowed";
    static constexpr char FLAG_DAILY_COLLECT_REMINDER_SHOWN[] = "dailyCollectReminderShown";
    static constexpr char FLAG_FIRST_ENTER_LOBBY_IN_SESSION[] = "firstEnterLobbyInSession";
    static constexpr char FLAG_HAS_RESTORED_PURCHASES_THIS_SESSION[] = "hasRestoredPurchasesThisSession";
    static constexpr char FLAG_HAS_PLAYED_RMG[] = "hasPlayedRMG";

    explicit Profile(int type);

    /// Throws when the rules that it needs are missing; what was read until then stays.
    virtual void readJson(const Value& answer);
    /// Forgets the picture. The player's starts loading again at once.
    void build();
    virtual void update(int /*dt*/) {}

    std::string getName() const override { return "Profile"; }
    const std::string& getID() const { return mID; }
    int getProfileType() const { return mProfileType; }
    void setProfileType(int type) { mProfileType = type; }

    const std::string& getPlayerName() const { return mName; }
    /// The short name stands in for a missing one.
    std::string getPlayerFirstName() const;
    /// The name up to its first blank.
    std::string getPlayerNameShort() const;
    const std::string& getPictureUrl() const { return mPictureURL; }
    /// The default picture until the person's own has been loaded.
    TexturePtr getPicture();

    double getCoins() const { return mUserCoins; }
    void setCoins(double coins) { mUserCoins = coins; }
    void addCoins(double amount) { mUserCoins += amount; }

    double getXP() const { return mUserXP; }
    /// Ignores NaN.
    virtual void setXP(double xp, bool computeLevel = true);
    /// Ignores a negative amount.
    void addXP(double amount, bool computeLevel = true);
    int getXPLevel() const;
    const std::shared_ptr<const LevelDefinition>& getXPLevelDef() const { return mUserLevelDef; }
    /// The name of the level.
    std::string getStatus() const;

    bool getFlag(std::string_view name) const { return mFlags.get(name); }
    /// An announced flag reaches the server.
    void setFlag(std::string_view name, bool value, bool announce = false);
    bool sfx() const { return getFlag(PREFERENCES_FLAG_SOUND_FX); }
    void setSFX(bool enabled) { setFlag(PREFERENCES_FLAG_SOUND_FX, enabled, true); }
    bool music() const { return getFlag(PREFERENCES_FLAG_MUSIC); }
    void setMusic(bool enabled) { setFlag(PREFERENCES_FLAG_MUSIC, enabled, true); }
    bool highQuality() const { return getFlag(PREFERENCES_FLAG_HIGH_QUALITY); }
    void setHighQuality(bool enabled) { setFlag(PREFERENCES_FLAG_HIGH_QUALITY, enabled, true); }

    bool mTutorialComplete = false;
    /// The player's id on the game server, or a friend's on the social platform.
    std::string mID;
    /// A friend's social platform.
    std::string mPlatform;

protected:
    /// Moves to the level that the experience falls in. Throws when there are no levels.
    void takeLevelFromXP();
    /// Stays on a level that the experience has passed, until a level check moves on from it.
    void holdLevel(std::shared_ptr<const LevelDefinition> level) { mUserLevelDef = std::move(level); }

    std::string mName;
    std::string mFirstName;
    std::string mPictureURL;
    double mUserXP = 0;

private:
    void readFlags(const Value& answer);

    int mProfileType;
    OrderedMap<bool> mFlags;
    double mUserCoins = 0;
    std::shared_ptr<const LevelDefinition> mUserLevelDef;
    std::shared_ptr<Image> mPicture;
};

} // namespace vespry
