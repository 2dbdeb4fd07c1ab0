#pragma once

#include "base/Random.h"
#include "journeys/MonkeyWatch.h"

#include <functional>
#include <string>
#include <string_view>

namespace vespry {

class GameDriver;

/// What the shop mix meets a purchase's verification with, beside the weather: the server takes the order and the
/// reply of its confirmation, or of its credit, is lost; the verification answers late; and the profile is read
/// meanwhile, as a gift, a rebuilt lobby or a change of account read it. A profile also brings an earlier order that
/// the server holds, so the answers about two orders cross. And now and then the profile is read in the middle of play,
/// often answered late, but only while the player shown agrees with the server: a profile read would mend a difference
/// that the check at rest is there to see. All of it is drawn from the monkey's own chance.
class ShopTroubles final : public MonkeyWatch {
public:
    using Recorder = std::function<void(std::string)>;
    /// Whether the coins, experience and power-ups shown are the server's.
    using Agreement = std::function<bool()>;

    ShopTroubles(Random& random, Recorder record, Agreement agrees)
        : mRandom(random), mRecord(std::move(record)), mAgrees(std::move(agrees)) {}

    /// Watches this game's purchases from now on; a game started again needs it once more.
    void attach(GameDriver& game) override;
    /// Moves on by that much of the game's time, and reads the profile when that is due. While the monkey rests,
    /// nothing new is brewed, so that the game can come to rest.
    void advance(double seconds, bool resting) override;

    /// Whether a tap on the element of that name buys something in the shop: no way on for a game that should come to
    /// rest, as each one would start a purchase.
    static bool buys(const GameDriver& game, std::string_view name);

private:
    void onVerification();
    /// As a gift does, in the lobby or on a machine, its answer often late.
    void readProfileInPlay();

    Random& mRandom;
    Recorder mRecord;
    Agreement mAgrees;
    GameDriver* mGame = nullptr;
    /// Until the profile is read; negative while none is due.
    double mProfileReadIn = -1;
    /// A read in the middle of play that waits for the player shown to agree with the server.
    bool mReadInPlayDue = false;
    bool mResting = false;
};

} // namespace vespry
