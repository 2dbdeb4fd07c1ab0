#include "support/game/NewPlayer.h"

#include "core/popup/CPopupMng.h"
#include "slots/controls/TutorialCircle.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace vespry {

namespace {

using namespace CNotificationTask;

constexpr double STEP_SECONDS = 0.2;
constexpr double LONGEST_PAUSE_SECONDS = 30;
constexpr Point LEVER_PULL{0, 90};
/// The controls a script may point at; the circle must lie on the middle of one of them, at every shape of screen.
constexpr std::array TARGETS{"btn_play",    "lever_spin",  "line_10",  "btn_pays",
                             "btn_powerup", "btn_max_bet", "btn_next", "btn_close"};
constexpr double ON_TARGET = 4;
/// The popups that come up on the way, by the button that a player takes to go on.
constexpr std::array POPUP_BUTTONS{"Skip",
                                   "PopupMGOpening/btn_start",
                                   "PopupMGEnding/btn_continue",
                                   "PopupMachineUnlocked/btn_common",
                                   "PopupPayTable/btn_back",
                                   "btn_close"};

} // namespace

bool NewPlayer::act(const std::function<bool()>& done) {
    for (double waited = 0; waited < LONGEST_PAUSE_SECONDS; waited += STEP_SECONDS) {
        if (done() || noteHint() || takePopup() || pick() || followCircle())
            return true;
        mGame.wait(STEP_SECONDS);
    }
    return false;
}

bool NewPlayer::actUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (!act(done))
            return false;
    }
    return true;
}

bool NewPlayer::circleShows() const {
    const auto circle = mGame.find<TutorialCircle>("tutorial_circle");
    return circle && circle->visible() && circle->alpha() == 1;
}

void NewPlayer::snap(std::string_view what) {
    if (!mShots.empty())
        mGame.saveScreenshot(fmt::format("{}_{:02}_{}", mShots, ++mShotCount, what));
}

bool NewPlayer::noteHint() {
    const int opened = mGame.tasks().count(INGAME_NOTIFICATION_OPEN);
    if (opened == mHints)
        return false;
    mHints = opened;
    mGame.wait(1); // Until it has slid in.
    snap("hint");
    return true;
}

bool NewPlayer::takePopup() {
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

bool NewPlayer::pick() {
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

bool NewPlayer::followCircle() {
    if (!circleShows())
        return false;
    mGame.wait(0.6);
    // The ring is drawn frame by frame: its middle is its pivot, and its size that of its frames.
    const auto circle = mGame.get("tutorial_circle");
    const Point centre = circle->parent()->localToGlobal(circle->position());
    snap("circle");
    ++mCircles;
    const auto target = std::ranges::find_if(TARGETS, [&](const char* name) {
        const auto object = mGame.find(name);
        return object && (object->boundsIn(nullptr).center() - centre).length() <= ON_TARGET;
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

} // namespace vespry
