#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vespry {

class GameDriver;

/// A new player who does what the tutorial shows, by touch, as a person would: drags the lever that the circle rings,
/// taps anything else it rings, takes in the popups that come up and plays the bonus game. With a name for its
/// pictures it saves one of every hint, circle and popup.
///
///     NewPlayer player(game, "tutorial");
///     while (game.flow().state() != SlotsFlow::STATE_GAME)
///         ASSERT_TRUE(player.act()) << "stuck in the lobby";
class NewPlayer {
public:
    explicit NewPlayer(GameDriver& game, std::string shots = {}) : mGame(game), mShots(std::move(shots)) {}

    /// One thing a player would do now, unless the end is reached; false when for a long while there was nothing to
    /// do.
    bool act(const std::function<bool()>& done = [] { return false; });
    /// Acts until the end is reached; false when it got stuck on the way.
    bool actUntil(const std::function<bool()>& done);

    bool circleShows() const;
    int circles() const { return mCircles; }

    void snap(std::string_view what);

private:
    bool noteHint();
    bool takePopup();
    bool pick();
    bool followCircle();

    GameDriver& mGame;
    std::string mShots;
    int mShotCount = 0;
    int mHints = 0;
    int mCircles = 0;
};

} // namespace vespry
