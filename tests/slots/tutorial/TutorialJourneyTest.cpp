#include "core/popup/CPopupMng.h"
#include "slots/controls/TutorialCircle.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::Contains;
using testing::Not;

constexpr double CIRCLE_WAIT_SECONDS = 30;
constexpr Point LEVER_PULL{0, 90};
/// The circle lies on its target's middle; a little off is a miss of the eye, not of the finger.
constexpr double ON_TARGET = 4;

/// A new player who follows the circles by touch, as a person would: drags the lever it rings, taps anything else.
class NewPlayer {
public:
    explicit NewPlayer(GameDriver& game, std::string shots) : mGame(game), mShots(std::move(shots)) {}

    /// Waits for the circle and touches what it rings; false when it did not come.
    bool followCircle(double seconds = CIRCLE_WAIT_SECONDS) {
        if (!mGame.waitUntil([&] { return circleShows(); }, seconds))
            return false;
        mGame.wait(0.6);
        // A level reached on the way opens its popup over the machine: the player takes it in first.
        if (CPopupMng::getPopupCnt() > 0 && mGame.canTap("btn_large")) {
            mGame.saveScreenshot(fmt::format("{}_popup_{:02}", mShots, mCount));
            mGame.tap("btn_large");
            mGame.wait(1);
            return true;
        }
        const auto circle = mGame.get<TutorialCircle>("tutorial_circle");
        const Point centre = mGame.pointOn(*circle);
        mGame.saveScreenshot(fmt::format("{}_{:02}", mShots, ++mCount));
        if (const auto lever = mGame.find("lever_spin"); lever && near(mGame.pointOn(*lever), centre)) {
            mGame.drag(mGame.pointOn(*lever), mGame.pointOn(*lever) + LEVER_PULL);
        } else {
            mGame.tap(centre);
        }
        mTargets.push_back(centre);
        mGame.wait(0.3);
        return true;
    }

    bool circleShows() const {
        const auto circle = mGame.find<TutorialCircle>("tutorial_circle");
        return circle && circle->visible() && circle->alpha() == 1;
    }

    int count() const { return mCount; }

private:
    static bool near(Point a, Point b) { return std::abs(a.x - b.x) < 30 && std::abs(a.y - b.y) < 30; }

    GameDriver& mGame;
    std::string mShots;
    int mCount = 0;
    std::vector<Point> mTargets;
};

struct Size {
    int width;
    int height;
};

class TutorialJourney : public testing::TestWithParam<Size> {};

// Off until the player can dismiss the level-up popup that the ninth spin raises over the lever (see the report).
TEST_P(TutorialJourney, DISABLED_LeadsANewPlayerByTouchThroughAllThreeIntoFreePlay) {
    const Size size = GetParam();
    TempDirectory storage;
    const std::string shots = fmt::format("tutorial_{}x{}", size.width, size.height);
    {
        GameDriver game({.width = size.width,
                         .height = size.height,
                         .dataDir = storage.path(),
                         .firstTime = true,
                         .prepare = LobbyWalk::withoutGreetings});
        LobbyWalk::logIn(game);
        ASSERT_FALSE(game.player().mTutorialComplete);
        NewPlayer player(game, shots);

        // The lobby: the cards pop in, then Play is circled.
        ASSERT_TRUE(player.followCircle());
        game.waitForState(SlotsFlow::STATE_GAME, 60);

        // The machine: every step waits on one circled control, and the tenth spin is the bonus.
        const bool hasBonusGame = Factories::getInstance().minigames.contains("narrative");
        while (game.flow().state() == SlotsFlow::STATE_GAME && !game.isShown("PopupTutorialMoreMachines")) {
            if (player.followCircle(8))
                continue;
            // The pay table's tour has no circle of its own: having read it, the player closes it.
            if (CPopupMng::getPopupCnt() > 0 && game.canTap("btn_close")) {
                game.saveScreenshot(shots + "_pay_table");
                game.tap("btn_close");
                continue;
            }
            if (!hasBonusGame && game.tasks().count(MINIGAME_START) > game.tasks().count(MINIGAME_END)) {
                // Until the machine's bonus game is there, end its round as the game would.
                game.send(MINIGAME_END, {{"reward", 0}, {"completed", true}, {"notifyServer", true}});
                continue;
            }
            ASSERT_TRUE(game.waitUntil(
                [&] { return player.circleShows() || game.isShown("PopupTutorialMoreMachines"); }, CIRCLE_WAIT_SECONDS))
                << "stuck after " << player.count() << " circles";
        }
        EXPECT_EQ(game.tasks().count(SPIN_END), 11);
        game.saveScreenshot(shots + "_more_machines");
        game.tap("PopupTutorialMoreMachines/btn_common");
        game.waitForState(SlotsFlow::STATE_MENU, 60);

        // The second lobby visit: the finger shows the swipe, a swipe ends the tutorial.
        game.wait(1.5);
        game.saveScreenshot(shots + "_scroll");
        LobbyWalk::dragCarousel(game, -120);
        game.wait(1);
        EXPECT_TRUE(game.player().mTutorialComplete);
        EXPECT_FALSE(game.isShown("finger"));
        LobbyWalk::play(game, "000");
        EXPECT_FALSE(game.isShown("tutorial_circle"));
    }
    // Started again on the same device, the player is past the tutorial.
    GameDriver again({.width = size.width, .height = size.height, .dataDir = storage.path()});
    LobbyWalk::logIn(again);
    EXPECT_TRUE(again.player().mTutorialComplete);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialJourney, testing::Values(Size{1136, 640}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace vespry
