#pragma once

#include "base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class DisplayObject;
class GameDriver;

/// A new player who does what the tutorial shows, by touch, as a person would: drags the lever that the circle rings,
/// taps anything else it rings, a control on a popup included, takes in the popups that come up and plays the bonus
/// game. It holds every ring to the middle of its control, whole inside the window and over no other words, nor any
/// drawn into its control's pictures. With a name for its pictures it saves one of every hint, circle and popup.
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
    /// The controls that the circle rang, each once, in the order of their first ring.
    const std::vector<std::string>& ringed() const { return mRinged; }
    const std::string& lastRinged() const { return mLastRinged; }

    void snap(std::string_view what);

private:
    bool noteHint();
    bool takePopup();
    bool pick();
    bool followCircle();
    /// Inside the window, and over no words but the target's text.
    void expectRingDrawnWhole(const DisplayObject& target) const;
    Point circleCentre() const;
    /// The control that the circle lies on the middle of, if any.
    const char* ringedTarget() const;

    GameDriver& mGame;
    std::string mShots;
    int mShotCount = 0;
    int mHints = 0;
    int mCircles = 0;
    std::vector<std::string> mRinged;
    std::string mLastRinged;
};

} // namespace vespry
