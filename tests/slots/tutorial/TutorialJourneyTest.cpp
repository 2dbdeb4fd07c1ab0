#include "core/popup/CPopupMng.h"
#include "slots/controls/TutorialCircle.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace vespry {
namespace {

/// Swipes the cards where the finger shows it, below the lesson's hint.
void swipeLikeTheFinger(GameDriver& game) {
    const Point from = game.pointOn(*game.get("finger"));
    game.drag(from, from + Point{-120, 0});
    game.wait(1);
}

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr double STEP_SECONDS = 0.2;
constexpr double LONGEST_PAUSE_SECONDS = 30;
constexpr Point LEVER_PULL{0, 90};
/// The controls a script may point at; the circle must lie on the middle of one of them, or, at the screen's edge,
/// have the middle well inside it.
constexpr std::array TARGETS{"btn_play",    "lever_spin",  "line_10",  "btn_pays",
                             "btn_powerup", "btn_max_bet", "btn_next", "btn_close"};
constexpr double ON_TARGET = 4;
/// Of the ring's width: its hole.
constexpr double INSIDE_THE_RING = 1.0 / 3;
/// The frames differ a little in size.
constexpr double NEAR_THE_EDGE = 5;
/// The popups that come up on the way, by the button that a player takes to go on.
constexpr std::array POPUP_BUTTONS{"Skip",
                                   "PopupMGOpening/btn_start",
                                   "PopupMGEnding/btn_continue",
                                   "PopupMachineUnlocked/btn_common",
                                   "PopupPayTable/btn_back",
                                   "btn_close"};

/// A new player who does what the tutorial shows, by touch, as a person would: drags the lever that the circle rings,
/// taps anything else it rings, takes in the popups that come up and plays the bonus game. Saves a picture of every
/// hint and every circle.
class NewPlayer {
public:
    NewPlayer(GameDriver& game, std::string shots) : mGame(game), mShots(std::move(shots)) {}

    /// One thing a player would do now, unless the end is reached; false when for a long while there was nothing to
    /// do.
    bool act(const std::function<bool()>& done = [] { return false; }) {
        for (double waited = 0; waited < LONGEST_PAUSE_SECONDS; waited += STEP_SECONDS) {
            if (done() || noteHint() || takePopup() || pick() || followCircle())
                return true;
            mGame.wait(STEP_SECONDS);
        }
        return false;
    }

    bool circleShows() const {
        const auto circle = mGame.find<TutorialCircle>("tutorial_circle");
        return circle && circle->visible() && circle->alpha() == 1;
    }

    int circles() const { return mCircles; }

    void snap(std::string_view what) { mGame.saveScreenshot(fmt::format("{}_{:02}_{}", mShots, ++mShotCount, what)); }

private:
    bool noteHint() {
        const int opened = mGame.tasks().count(INGAME_NOTIFICATION_OPEN);
        if (opened == mHints)
            return false;
        mHints = opened;
        mGame.wait(1); // Until it has slid in.
        snap("hint");
        return true;
    }

    bool takePopup() {
        if (CPopupMng::getPopupCnt() == 0)
            return false;
        mGame.wait(0.8);
        for (const char* button : POPUP_BUTTONS) {
            if (mGame.canTap(button)) {
                snap("popup");
                EXPECT_FALSE(circleShows()) << "a circle over the popup of " << button;
                mGame.tap(button);
                mGame.wait(1);
                return true;
            }
        }
        return false;
    }

    bool pick() {
        for (int stage = 1; stage <= 5; ++stage) {
            for (const char* format : {"stage_{}_area_1", "stage_{}_area_shelf_1"}) {
                if (const std::string item = fmt::format(fmt::runtime(format), stage); mGame.canTap(item)) {
                    mGame.wait(1.5);
                    if (!mGame.canTap(item))
                        return false;
                    snap("bonus");
                    mGame.tap(item);
                    mGame.wait(1);
                    return true;
                }
            }
        }
        return false;
    }

    bool followCircle() {
        if (!circleShows())
            return false;
        mGame.wait(0.6);
        // The ring is drawn frame by frame: its middle is its pivot, and its size that of its frames.
        const auto circle = mGame.get("tutorial_circle");
        const Point centre = circle->parent()->localToGlobal(circle->position());
        const Point half{circle->pivotX(), circle->pivotY()};
        const bool atTheEdge = centre.x - half.x < NEAR_THE_EDGE || centre.y - half.y < NEAR_THE_EDGE ||
                               centre.x + half.x > mGame.stage().stageWidth() - NEAR_THE_EDGE ||
                               centre.y + half.y > mGame.stage().stageHeight() - NEAR_THE_EDGE;
        const double allowed = atTheEdge ? 2 * half.x * INSIDE_THE_RING : ON_TARGET;
        snap("circle");
        ++mCircles;
        const auto target = std::ranges::find_if(TARGETS, [&](const char* name) {
            const auto object = mGame.find(name);
            return object && (object->boundsIn(nullptr).center() - centre).length() <= allowed;
        });
        EXPECT_NE(target, TARGETS.end()) << "the circle at " << centre.x << "," << centre.y << " rings nothing";
        if (target == TARGETS.end())
            return false;
        const DisplayObjectPtr object = mGame.get(*target);
        if (std::string_view(*target) == "lever_spin")
            mGame.drag(mGame.pointOn(*object), mGame.pointOn(*object) + LEVER_PULL);
        else
            mGame.tap(*object);
        mGame.wait(0.5);
        return true;
    }

    GameDriver& mGame;
    std::string mShots;
    int mShotCount = 0;
    int mHints = 0;
    int mCircles = 0;
};

struct Size {
    int width;
    int height;
};

class TutorialJourney : public testing::TestWithParam<Size> {
protected:
    GameOptions newPlayer(const TempDirectory& storage) const {
        return {.width = GetParam().width,
                .height = GetParam().height,
                .dataDir = storage.path(),
                .firstTime = true,
                .prepare = LobbyWalk::withoutGreetings};
    }
    std::string shots() const { return fmt::format("tutorial_{}x{}", GetParam().width, GetParam().height); }
};

TEST_P(TutorialJourney, LeadsANewPlayerByTouchThroughAllThreeIntoFreePlay) {
    TempDirectory storage;
    {
        GameDriver game(newPlayer(storage));
        LobbyWalk::logIn(game);
        ASSERT_FALSE(game.player().mTutorialComplete);
        NewPlayer player(game, shots());

        // The lobby: the cards pop in, then Play is circled.
        while (game.flow().state() != SlotsFlow::STATE_GAME)
            ASSERT_TRUE(player.act()) << "stuck in the lobby";
        game.waitForState(SlotsFlow::STATE_GAME, 60);

        // The machine: every step waits on one circled control, and the tenth spin is the bonus game.
        const auto moreMachines = [&] { return game.isShown("PopupTutorialMoreMachines"); };
        while (!moreMachines()) {
            ASSERT_TRUE(player.act(moreMachines)) << "stuck after " << player.circles() << " circles";
        }
        EXPECT_EQ(game.tasks().count(SPIN_END), 11);
        EXPECT_EQ(game.tasks().count(MINIGAME_END), 1);
        game.wait(1);
        player.snap("more_machines");
        game.tap("PopupTutorialMoreMachines/btn_large");
        game.waitForState(SlotsFlow::STATE_MENU, 60);

        // The second lobby visit: the finger shows the swipe, a swipe ends the tutorial.
        game.wait(1.5);
        player.snap("scroll");
        EXPECT_TRUE(game.isShown("finger"));
        swipeLikeTheFinger(game);
        EXPECT_TRUE(game.player().mTutorialComplete);
        EXPECT_FALSE(game.isShown("finger"));
        ASSERT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialCompleted; }));
        EXPECT_EQ(game.tasks().count(POWERUP_USE), 1) << "the player fired the power-up";
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins) << "the server books what was played";
        LobbyWalk::play(game, "000");
        EXPECT_FALSE(game.isShown("tutorial_circle"));
        EXPECT_TRUE(game.canTap("lever_spin"));
    }
    // Started again on the same device, the player is past the tutorial.
    GameDriver again({.width = GetParam().width, .height = GetParam().height, .dataDir = storage.path()});
    LobbyWalk::logIn(again);
    EXPECT_TRUE(again.player().mTutorialComplete);
    again.wait(2);
    EXPECT_FALSE(again.isShown("tutorial_circle"));
    EXPECT_FALSE(again.isShown("finger"));
}

TEST_P(TutorialJourney, LeavingInTheMiddleIsHarmlessAndTheTutorialGoesOnSensibly) {
    TempDirectory storage;
    const auto playTwoSpins = [](GameDriver& game, NewPlayer& player) {
        while (game.flow().state() != SlotsFlow::STATE_GAME)
            ASSERT_TRUE(player.act()) << "stuck in the lobby";
        game.waitForState(SlotsFlow::STATE_GAME, 60);
        const int before = game.tasks().count(SPIN_END);
        const auto twoSpins = [&] { return game.tasks().count(SPIN_END) == before + 2; };
        while (!twoSpins())
            ASSERT_TRUE(player.act(twoSpins));
        game.wait(1);
    };
    {
        // The game closes in the middle of the machine's lessons.
        GameDriver game(newPlayer(storage));
        LobbyWalk::logIn(game);
        NewPlayer player(game, shots() + "_closed");
        playTwoSpins(game, player);
    }
    // Started again, the player is led from the first lobby lesson on.
    GameDriver again(newPlayer(storage));
    LobbyWalk::logIn(again);
    EXPECT_FALSE(again.player().mTutorialComplete);
    NewPlayer player(again, shots() + "_left");
    playTwoSpins(again, player);

    // Back to the lobby in the middle: the lobby's second lesson follows, and ends the tutorial.
    again.tap("btn_back");
    again.waitForState(SlotsFlow::STATE_MENU, 60);
    again.wait(2);
    EXPECT_TRUE(again.isShown("finger"));
    EXPECT_FALSE(again.isShown("tutorial_circle"));
    EXPECT_FALSE(again.player().mTutorialComplete);
    swipeLikeTheFinger(again);
    EXPECT_TRUE(again.player().mTutorialComplete);
    LobbyWalk::play(again, "000");
    again.wait(2);
    // The server has booked the lessons' spins by now, and with them the level they reach.
    const auto noPopup = [] { return CPopupMng::getPopupCnt() == 0; };
    while (!noPopup())
        ASSERT_TRUE(player.act(noPopup));
    EXPECT_FALSE(again.isShown("tutorial_circle"));
    EXPECT_TRUE(again.canTap("lever_spin")) << "the machine is in free play";
    EXPECT_TRUE(again.canTap("btn_max_bet"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialJourney, testing::Values(Size{1136, 640}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace vespry
