#pragma once

#include "base/Random.h"

#include <string>
#include <string_view>

namespace vespry {

class GameDriver;

/// The network and the server as a monkey meets them: calm spells, and storms in which requests are dropped, delayed,
/// repeated and garbled and the server goes down for a while. All of it is drawn from the monkey's own chance, so that
/// one seed gives one weather.
class Weather {
public:
    explicit Weather(Random& random) : mRandom(random) {}

    /// Stands between this game and its server from now on; a game started again needs it once more. It begins calm.
    void attach(GameDriver& game);
    /// Moves the weather on by that much of the game's time. A calm that is to last stays.
    void advance(double seconds, bool staysCalm = false);
    /// Ends any storm at once: faults go and the server is back.
    void calm();

    /// How long it has been calm, with the server up; 0 in a storm.
    double calmFor() const { return mStorm ? 0 : mSpell; }
    /// In a storm, and for as long after a game reply that was cut off as the game rightly waits before it gives up.
    bool keepsTheGameWaiting() const { return mStorm || mUnreadableWaitLeft > 0; }
    /// One line for the trace when the weather changed since it was last asked; empty otherwise.
    std::string takeChange();

private:
    void brew();
    void addServerFaults();
    void interceptRequests();
    void setServerDown(bool down);
    void note(std::string_view change);

    Random& mRandom;
    GameDriver* mGame = nullptr;
    bool mStorm = false;
    /// Seconds since the spell began, and how long it lasts.
    double mSpell = 0;
    double mSpellLength = 0;
    double mDropChance = 0;
    double mDelayChance = 0;
    double mLongestDelayMs = 0;
    /// When the server goes down in this storm, counted from its start; negative for never.
    double mOutageAt = -1;
    bool mServerDown = false;
    /// Set by a game reply that the game cannot read, until the weather moves on.
    bool mUnreadableReplySent = false;
    double mUnreadableWaitLeft = 0;
    std::string mChange;
};

} // namespace vespry
