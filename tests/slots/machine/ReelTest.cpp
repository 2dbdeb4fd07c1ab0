/*
 * Steps one reel of the scripted machine by hand and checks where it comes to rest, what it shows,
 * what it answers and how long that takes. The fixture splits a spin in two: `stopAt` or `force`
 * takes the reel from rest through running and searching to its stop, and `settle` then plays the
 * effects that put a missed stop right. `runUntil` is the clock for both, so times are simulated
 * milliseconds. `shown` reads the drawn window while `answered` asks the reel, because the two can
 * differ.
 */
#include "ScriptedMachine.h"
#include "core/config/Config.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "slots/notification/SlotsEffectsConstants.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using Column = std::array<int, 3>;

/// Drives the first reel by hand while the game stands still. Its strip begins 2 0 4 1 3 4 0 5 1 6 and ends 1 0 3.
class ReelTest : public testing::Test {
protected:
    static constexpr int STEP = 16;
    static constexpr int NONE = -1;

    /// Answers the milliseconds that it took.
    int runUntil(const std::function<bool()>& done) {
        // The condition is asked before each step, so one that already holds answers 0. After 20
        // simulated seconds the loop gives up and the expectation fails, which keeps a reel that
        // never stops from hanging the run.
        constexpr int PATIENCE = 20000;
        int time = 0;
        for (; !done() && time < PATIENCE; time += STEP)
            reel.update(STEP);
        EXPECT_TRUE(done());
        return time;
    }
    int runUntil(Reel::State state) {
        return runUntil([&] { return reel.getState() == state; });
    }

    // Going through STATE_STOPPED and STATE_RUNNING first lets a test call this repeatedly, as a
    // reel at rest refuses to search. `wild` and `scatter` are row numbers. With an offset the
    // reel stops that many cells away from the target until `settle` corrects it.
    int stopAt(int target, int offset = 0, int wild = NONE, int scatter = NONE) {
        reel.setState(Reel::STATE_STOPPED);
        reel.setState(Reel::STATE_RUNNING);
        reel.setResult(target, offset, wild, scatter, NONE, 1500, Reel::EFFECT_NONE);
        reel.setState(Reel::STATE_SEARCHING_STOP);
        return runUntil(Reel::STATE_POST_STOP_EFFECTS);
    }

    // Names the three symbols themselves instead of a place on the strip, and goes through the
    // tutorial's own pair of states.
    void force(Column symbols, int offset) {
        reel.setState(Reel::STATE_STOPPED);
        reel.setState(Reel::STATE_TUTORIAL_RUNNING);
        reel.setForcedResult(symbols[0], symbols[1], symbols[2], 1500, offset);
        reel.setState(Reel::STATE_TUTORIAL_SEARCHING_STOP);
        runUntil(Reel::STATE_POST_STOP_EFFECTS);
    }

    // Answers 0 when the stop was already in place, since nothing is then left to wait for.
    int settle() {
        reel.startPostSpinsEffects();
        return runUntil([&] { return reel.allEffectsEnded(); });
    }

    Column shown() const {
        const auto window = game.shownWindow();
        return {window[0][0], window[1][0], window[2][0]};
    }
    Column answered() const { return {reel.getFigureAtRow(0), reel.getFigureAtRow(1), reel.getFigureAtRow(2)}; }

    ScriptedMachine game;
    Reel& reel = game.reel(0);
};

TEST_F(ReelTest, ComesToRestOnItsTargetAtEverySpeed) {
    // The strip has 38 cells: 37 shows the last one and wraps round to the first two, 38 + 7 is
    // the same stop as 7, and -1 the same as 37.
    const std::pair<int, Column> stops[] = {{3, {1, 3, 4}}, {37, {3, 2, 0}}, {38 + 7, {5, 1, 6}}, {-1, {3, 2, 0}}};
    for (const double speed : {1.0, 0.3, 2.0, 4.0}) {
        reel.setMaxVelocityAndDelayMultiplier(speed);
        for (const auto& [target, symbols] : stops) {
            stopAt(target);
            EXPECT_EQ(settle(), 0);
            EXPECT_EQ(shown(), symbols) << target << " at speed " << speed;
            EXPECT_EQ(answered(), symbols);
        }
    }
}

TEST_F(ReelTest, OvershootsItsPlaceAndRecoils) {
    reel.setState(Reel::STATE_RUNNING);
    reel.setResult(3, 0, NONE, NONE, NONE, 500, Reel::EFFECT_NONE);
    reel.setState(Reel::STATE_SEARCHING_STOP);
    runUntil(Reel::STATE_STOPPING);
    // The reference follows one cell through the whole braking phase. It has to swing more than 3
    // past its resting place at 30, and the condition below samples it before each step.
    const Figure& cell = reel.cells().at(reel.cells().topIndex() + 1);
    double lowest = 0;
    runUntil([&] {
        lowest = std::max(lowest, cell.y());
        return reel.getState() != Reel::STATE_STOPPING;
    });
    EXPECT_GT(lowest, 33);
    EXPECT_EQ(cell.y(), 30);
    EXPECT_EQ(game.cues(PLAY_SFX), "fx_reel_stop");
}

TEST_F(ReelTest, AQuakeSlidesAMissedStopIntoPlace) {
    const double home = reel.x();
    // The window begins at the target less the offset. For offset 1 that is cell 2, which gives 4
    // 1 and then 10, the wild that covers the 3 of cell 4. Offset -3 begins at cell 6, and 900 is
    // cut to 3, which begins at cell 0.
    const std::pair<int, Column> misses[] = {
        {1, {4, 1, 10}}, {-1, {10, 4, 0}}, {3, {2, 0, 4}}, {-3, {0, 5, 1}}, {900, {2, 0, 4}}};
    for (const auto& [offset, first] : misses) {
        stopAt(3, offset, 1);
        EXPECT_EQ(shown(), first) << offset;
        // Cleared on each pass so that the counts after the loop cover the last quake alone.
        game.tasks().clear();
        EXPECT_NEAR(settle(), 800, 2 * STEP);
        EXPECT_EQ(shown(), (Column{1, 10, 4})) << offset;
        EXPECT_EQ(reel.x(), home);
        EXPECT_EQ(reel.setEffectOnRow(Figure::EFFECT_DARKEN, 2)->y(), 150);
    }
    EXPECT_EQ(game.cues(PLAY_SFX), "fx_powerup_quake");
    EXPECT_EQ(game.cues(EFFECT_PARTICLE_SYSTEM), "ps_dust ps_dust");
    EXPECT_EQ(game.tasks().count(CAMERA_SHAKE), 1);
}

TEST_F(ReelTest, AForcedWindowReplacesTheLastStopAndItsFillersNeverMatchIt) {
    stopAt(3, 1);
    settle();
    for (const int offset : {0, 2, -1, -3}) {
        force({4, 0, 3}, offset);
        if (offset == 2) {
            // Offset 2 leaves the window two rows short: the first forced symbol has only reached
            // the bottom row, and the two cells above it are fillers.
            EXPECT_THAT(shown(), testing::ElementsAre(testing::Not(testing::AnyOf(4, 0, 3)),
                                                      testing::Not(testing::AnyOf(4, 0, 3)), 4));
        }
        settle();
        EXPECT_EQ(shown(), (Column{4, 0, 3})) << offset;
        EXPECT_EQ(answered(), shown());
    }
}

TEST_F(ReelTest, WaitsOnAStallUntilItIsReleased) {
    reel.setState(Reel::STATE_RUNNING);
    // The final `true` makes this result a stall. The next result queues behind it and is used
    // after the release, instead of replacing it.
    reel.setResult(7, 0, NONE, NONE, NONE, 500, Reel::EFFECT_TWIST, true);
    reel.setResult(3, 0, NONE, NONE, NONE, 1000, Reel::EFFECT_NONE);
    reel.setState(Reel::STATE_SEARCHING_STOP);
    runUntil(Reel::STATE_STALLED);
    reel.update(5000);
    EXPECT_EQ(shown(), (Column{5, 1, 6}));
    reel.doStalledEffects();
    EXPECT_EQ(game.cues(EFFECT_PARTICLE_SYSTEM), "ps_twister");

    reel.setState(Reel::STATE_SEARCHING_STOP);
    EXPECT_GT(runUntil(Reel::STATE_POST_STOP_EFFECTS), 1000);
    EXPECT_EQ(shown(), (Column{1, 3, 4}));
}

TEST_F(ReelTest, RefusesToSearchWithoutRunning) {
    reel.setState(Reel::STATE_SEARCHING_STOP);
    EXPECT_EQ(reel.getState(), Reel::STATE_STOPPED);
}

TEST_F(ReelTest, ShowsTheScatterButAnswersTheWildWhenBothNameARow) {
    stopAt(3, 0, 1, 1);
    EXPECT_EQ(shown()[1], 9);
    EXPECT_EQ(answered()[1], 10);
}

TEST_F(ReelTest, SpeedChangesReplaceEachOtherAndLeaveNoTrace) {
    constexpr int SLACK = 100;
    const int normal = stopAt(3);
    reel.changeReelVelocity(2);
    // Were the factors multiplied, 2 followed by 0.5 would cancel out to the normal time.
    // Expecting twice the normal time proves that the second replaced the first.
    EXPECT_NEAR(stopAt(3), normal / 2, SLACK);
    reel.changeReelVelocity(0.5);
    EXPECT_NEAR(stopAt(3), normal * 2, 2 * SLACK);
    reel.changeReelVelocity(3); // removed before it has started
    game.send(POWERUP_END);
    EXPECT_NEAR(stopAt(3), normal, SLACK);
    reel.changeReelVelocity(4, 1);
    EXPECT_NEAR(stopAt(3), normal, SLACK);
}

TEST_F(ReelTest, CellEffectsRunTheirTimeAndPutTheCellBack) {
    stopAt(3);
    const auto dark = reel.setEffectOnRow(Figure::EFFECT_DARKEN, 0);
    const auto winner = reel.setEffectOnRow(Figure::EFFECT_BOUNCE, 1);
    const double scale = winner->scaleX();
    EXPECT_DOUBLE_EQ(dark->alpha(), 0.6);
    EXPECT_TRUE(game.engine().clock().contains(winner->movie()));

    double peak = 0;
    const int time = runUntil([&] {
        // The peak of `scaleY` is later divided by the resting `scaleX`, which works because the
        // cell is scaled alike on both axes.
        peak = std::max(peak, winner->scaleY());
        return dark->alpha() == 1;
    });
    EXPECT_NEAR(time, SlotsEffectsConstants::REEL_EFFECT, STEP);
    EXPECT_NEAR(peak / scale, 1.29, 0.01);
    EXPECT_EQ(winner->scaleX(), scale);
    EXPECT_FALSE(game.engine().clock().contains(winner->movie()));
}

TEST_F(ReelTest, TheSecretLineCountsOnlyWorkInABrowser) {
    const auto dial = [&] {
        for (const int lines : {7, 3, 6, 2, 8, 5, 7, 1, 3, 6}) {
            // The message carries no data, so the count has to be in the visit before it is sent.
            game.visit().betLines = lines;
            game.send(CHANGE_LINES);
        }
    };
    dial();
    EXPECT_FALSE(reel.getEasterEgg());
    Config::BROWSER = true;
    const TexturePtr before = reel.cells().at(0).movie().texture();
    dial();
    EXPECT_EQ(game.cues(EFFECT_TEXTURE), "easter_egg");
    EXPECT_NE(reel.cells().at(0).movie().texture(), before);
}

} // namespace
} // namespace vespry
