#pragma once

#include "core/notification/NotifyReceiver.h"
#include "engine/animation/Easing.h"
#include "engine/display/Sprite.h"
#include "slots/machine/reels/Figure.h"
#include "slots/machine/reels/ReelCells.h"
#include "slots/machine/reels/ReelEffect.h"
#include "slots/machine/reels/ReelFeed.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class MachineDefinition;
class MechanicDefinition;
class ReelDefinition;
class Tween;

/// One column of the machine. It runs free until it is given a stop, lets the stop's symbols roll in, brakes, recoils
/// into place and, if the stop misses its mark, quakes onto it.
///
/// It moves by whole points and on its own time, in milliseconds, which the speed power-ups scale: motion, delays and
/// animations all follow. The tutorial states are those of a spin with a forced result.
class Reel : public Sprite, public NotifyReceiver {
public:
    enum State {
        STATE_STOPPED,
        STATE_RUNNING,
        STATE_SEARCHING_STOP,
        STATE_STOPPING,
        STATE_STALLED,
        STATE_POST_STOP_EFFECTS,
        STATE_TUTORIAL_RUNNING,
        STATE_TUTORIAL_SEARCHING_STOP,
        STATE_TUTORIAL_STOPPING,
    };
    enum StopEffect { EFFECT_NONE, EFFECT_QUAKE, EFFECT_ANCHOR, EFFECT_TWIST };

    static constexpr int ROWS = ReelFeed::ROWS;
    /// The cells beyond the window allow no longer slide.
    static constexpr int MAX_OFFSET = 3;
    static constexpr int UNTIL_REMOVED = -1;

    /// The size of its window.
    Reel(int width, int height);
    ~Reel() override;

    /// Throws `std::invalid_argument` for a definition without symbols.
    void init(const MachineDefinition& machine, const MechanicDefinition& mechanic, const ReelDefinition& definition);
    void destroy();
    std::string getName() const override { return "reel"; }

    /// Shows a window on a reel that has not spun yet.
    void setReelTo(int target, int wildRow, int scatterRow, int bonusRow);
    /// A change that makes no sense is logged and ignored.
    void setState(State state);
    State getState() const { return mState; }
    void update(int dt);

    /// Sets the final stop, or queues a stall ahead of it.
    void setResult(int target, int offset, int wildRow, int scatterRow, int bonusRow, int delay, StopEffect effect,
                   bool stall = false);
    void setForcedResult(int top, int middle, int bottom, int delay, int offset);
    /// The symbol that the stop in force puts there.
    int getFigureAtRow(int row) const { return mFeed->symbolAtRow(row); }
    const ReelCells& cells() const { return *mCells; }

    /// Shows the anchor or the twister, if the stop in force has one.
    void doStalledEffects();
    void startPostSpinsEffects();
    bool allEffectsEnded() const { return mEffectsEnded; }
    /// Answers the cell.
    std::shared_ptr<Figure> setEffectOnRow(Figure::Effect kind, int row);

    void changeReelVelocity(double multiplier, int duration = UNTIL_REMOVED);
    void setSkullMode(int duration = UNTIL_REMOVED);
    /// A frozen reel spins like any other.
    void freeze(int /*duration*/) {}
    void setMaxVelocityAndDelayMultiplier(double multiplier) { mMaxVelocityAndDelayMultiplier = multiplier; }
    void changeMaxVelocityAndDelayMultiplier(double factor) { mMaxVelocityAndDelayMultiplier *= factor; }
    void removeReelEffects();

    /// Notes the number of lines played; in a browser a secret sequence of them swaps the wild's picture.
    void addMagicNumber(int lines);
    bool getEasterEgg() const { return mIsEasterEgg; }

private:
    static constexpr std::array MAGIC_NUMBERS = {7, 3, 6, 2, 8, 5, 7, 1, 3, 6};

    /// Does the work of a change; false when it is not allowed.
    bool leaveStateFor(State next);
    void startSpin();
    void runAtFullSpeed();
    void takeNextStop();
    void searchStop(double time);
    void advance(double distance, bool feedStop);

    void startBrake();
    void startRecoil();
    void startShake();
    void startSlide();
    /// Sets the tween up to carry the target cell to that height.
    Tween& glideTo(Tween& tween, double y, double seconds, Easing easing);

    void addEffect(std::string_view name, std::unique_ptr<ReelEffect> effect);
    /// The reel's middle on the stage, at that share of the window's height.
    Point stagePoint(double share) const;
    double restingY() const { return mHeight / (2 * ROWS); }

    int mWidth;
    int mHeight;
    std::string mSoundGroup;
    bool mIsRealMoney = false;
    int mWildSymbol = 0;
    std::optional<ReelFeed> mFeed;
    std::optional<ReelCells> mCells;

    State mState = STATE_STOPPED;
    /// Points per millisecond.
    double mVelocity = 0;
    double mMaxVelocityAndDelayMultiplier = 1;
    int mStopDelay = 0;
    /// The cell that comes to rest in the top row, once it has entered.
    std::optional<int> mFigureContainingTarget;
    bool mEffectsEnded = true;
    std::shared_ptr<Tween> mStopTween;
    std::shared_ptr<Tween> mRecoilTween;
    std::shared_ptr<Tween> mOffsetTween;

    std::map<std::string_view, std::unique_ptr<ReelEffect>> mEffects;
    std::array<int, MAGIC_NUMBERS.size()> mCurrentNumbers{};
    bool mIsEasterEgg = false;
};

} // namespace vespry
