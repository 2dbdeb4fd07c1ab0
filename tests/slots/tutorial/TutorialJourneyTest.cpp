#include "base/Lifetime.h"
#include "core/definitions/DefinitionMng.h"
#include "core/popup/CPopup.h"
#include "core/popup/CPopupMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/Animatable.h"
#include "engine/animation/AnimationClock.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/LobbyCompact.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/TutorialStepDefinition.h"
#include "slots/tutorial/TutorialEntry.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/NewPlayer.h"

#include "texts/tutorial.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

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
        // In the pay table, its Next and then its Close are rung on top of it before the lever is again.
        EXPECT_THAT(player.ringed(),
                    testing::ElementsAre("btn_play", "lever_spin", "line_10", "btn_pays", "PopupPayTable/btn_next",
                                         "PopupPayTable/btn_back", "btn_powerup", "btn_max_bet"));
        game.wait(1);
        player.snap("more_machines");
        game.tap("PopupTutorialMoreMachines/btn_large");
        game.waitForState(SlotsFlow::STATE_MENU, 60);

        // The second lobby visit: the finger shows the swipe, a swipe ends the tutorial.
        game.wait(1.5);
        player.snap("scroll");
        EXPECT_TRUE(game.isShown("finger"));
        LobbyWalk::swipeLikeTheFinger(game);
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
    LobbyWalk::swipeLikeTheFinger(again);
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

/// Frames after the machine is reached at which the player leaves it: before its first lesson runs, while the lesson's
/// hint is coming in, once it is open, and once the lever is offered.
class LeavingTheFirstLesson : public testing::TestWithParam<int> {};

TEST_P(LeavingTheFirstLesson, LeavesNothingOfTheMachinesTutorialOverTheLobby) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    game.enterMachine("000");
    game.step(GetParam());
    // As the back button does, at the start of the frame.
    game.send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    const CTextMng& texts = CTextMng::getInstance();
    const std::string machineHint = texts.getText(TextIDs::TID_VESPRY_TUTORIAL_LETS_WIN_POPUP_TITLE);
    const auto machineTutorialShown = [&] {
        return game.showsText(machineHint) || game.isShown("gray_filter") || game.isShown("gray_filter_band") ||
               game.isShown("tutorial_circle") || game.isShown("tutorial_square");
    };
    EXPECT_FALSE(machineTutorialShown()) << "on arrival";
    // Long enough for any hint still under way to have come in, and for the lobby's own lesson to begin.
    game.wait(3);
    EXPECT_FALSE(machineTutorialShown());
    EXPECT_TRUE(game.showsText(texts.getText(TextIDs::TID_VESPRY_TUTORIAL_SCROLL_POPUP_TITLE)))
        << "the lobby's lesson goes on";
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingTheFirstLesson, testing::Values(0, 1, 2, 5, 13, 34, 89));

/// When the player leaves the lobby after the cards settle, which ends its last lesson: the lesson takes one more frame
/// to unlock the machines and one more to end the tutorial, and leaving in either must lose neither.
struct LastLessonLeaving {
    /// Frames after the one in which the cards settled.
    int frames;
    /// By a touch on the card in the middle, which enters it as the touch ends in the next frame; otherwise the change
    /// of screen is asked for at the start of the frame, before the lesson's turn, as any screen's button does.
    bool byTouch;
};

class LeavingAsTheLastLessonEnds : public testing::TestWithParam<LastLessonLeaving> {};

TEST_P(LeavingAsTheLastLessonEnds, KeepsTheTutorialDoneAtTheServerToo) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    game.enterMachine("000");
    game.send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    ASSERT_TRUE(game.waitUntil([&] { return game.isShown("finger"); }));
    // As the finger shows: the next machine is open to a new player too.
    const Point from = game.pointOn(*game.get("finger"));
    game.drag(from, from + Point{LobbyWalk::ONE_CARD_LEFT, 0});
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(LOBBY_MACHINE_SCROLLED) == 1; }));
    game.step(GetParam().frames);
    if (GetParam().byTouch) {
        const LobbyCarousel& carousel = game.component<LobbyCompact>(SlotsComponentName::LOBBY_SCREEN).carousel();
        const auto card = std::ranges::find(carousel.cards(), carousel.selectedMachine(), &MachineContainer::getDef);
        ASSERT_NE(card, carousel.cards().end());
        game.tap(**card);
    } else {
        game.send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_GAME}});
    }
    game.waitForState(SlotsFlow::STATE_GAME, 60);

    EXPECT_TRUE(game.player().mTutorialComplete);
    EXPECT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialCompleted; })) << "at the server";
    game.wait(3);
    EXPECT_FALSE(game.isShown("tutorial_circle") || game.isShown("gray_filter")) << "no lesson in the machine";
    EXPECT_FALSE(game.showsText(CTextMng::getInstance().getText(TextIDs::TID_VESPRY_TUTORIAL_SCROLL_POPUP_TITLE)))
        << "no hint of the lobby over the machine";
    EXPECT_TRUE(game.canTap("btn_max_bet")) << "the machine is in free play";
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingAsTheLastLessonEnds,
                         testing::Values(LastLessonLeaving{0, false}, LastLessonLeaving{1, false},
                                         LastLessonLeaving{0, true}, LastLessonLeaving{1, true}),
                         [](const auto& info) {
                             return fmt::format("{}{}", info.param.byTouch ? "Touch" : "Asked", info.param.frames);
                         });

/// The time that the script gives the machine's last hint before the lessons point the way to the lobby.
double moreMachinesWaitSeconds() {
    if (const auto step = findDef<TutorialStepDefinition>("sp_more_machines")) {
        for (const std::string& entry : step->getConditions()) {
            if (entry.starts_with("hintSeen:") || entry.starts_with("wait:"))
                return TutorialEntry::number(TutorialEntry::conditionParameters(entry), 0);
        }
    }
    throw std::runtime_error("The machine's last lesson gives its hint no time");
}

/// On the animation clock, the time for which the machine's last hint has been in sight: open, with no popup over it.
/// It may also act in the frame in which that time has run out, before the lessons take their turn in it.
class LastHintInSight final : public Animatable {
public:
    explicit LastHintInSight(GameDriver& game)
        : mGame(game), mGoodbye(CTextMng::getInstance().getText(TextIDs::TID_VESPRY_TUTORIAL_DONE_POPUP_BODY)) {
        Engine::current().clock().add(*this, mLifetime);
    }
    ~LastHintInSight() override { Engine::current().clock().remove(*this); }

    double seconds() const { return mSeconds; }
    void atItsTime(std::function<void()> action) { mAtItsTime = std::move(action); }

    void advanceTime(double seconds) override {
        const auto hint = mGame.find<CPopup>("IngameNotification");
        if (hint && hint->getState() == CPopup::STATE_OPENED && mGame.showsText(mGoodbye) &&
            CPopupMng::getPopupCnt() == 0)
            mSeconds += seconds;
        if (mAtItsTime && mSeconds >= moreMachinesWaitSeconds())
            std::exchange(mAtItsTime, nullptr)();
    }

private:
    GameDriver& mGame;
    std::string mGoodbye;
    double mSeconds = 0;
    std::function<void()> mAtItsTime;
    Lifetime mLifetime;
};

// The machine's lessons end by pointing the way to the lobby, once their last hint has been in sight for a few seconds.
// The player may leave just then: in the very frame in which that time runs out, before the lesson's turn, by a
// popup whose button sends the player on as it closes, as the machine-unlocked popup's Go for it does; or by Back in
// the next frame, before the popup that the lesson asked for has opened. The player reaches the lobby with the lessons
// done, and with no popup there that points to the lobby.
class LeavingAsTheMachineLessonsEnd : public testing::TestWithParam<bool> {};

TEST_P(LeavingAsTheMachineLessonsEnd, OpensNoPopupOverTheLobbyAndKeepsTheLessonsDone) {
    const bool inTheSameFrame = GetParam();
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    while (game.flow().state() != SlotsFlow::STATE_GAME)
        ASSERT_TRUE(player.act()) << "stuck in the lobby";
    game.waitForState(SlotsFlow::STATE_GAME, 60);
    const auto lessonsOver = [&] {
        const auto modes = game.tasks().payloads(ACTION_SET_TUTORIAL_MODE);
        return std::ranges::any_of(modes, [](const Value& mode) { return !mode["value"].truthy(); });
    };
    ASSERT_TRUE(player.actUntil(lessonsOver));
    LastHintInSight inSight(game);
    if (inTheSameFrame) {
        inSight.atItsTime([&] {
            EXPECT_EQ(game.tasks().count(ACTION_OPEN_POPUP_MACHINES), 0) << "the lessons' turn came first";
            game.send(FLOW_GO_TO_MACHINE, {{"sku", "000"}});
        });
    } else {
        ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(ACTION_OPEN_POPUP_MACHINES) > 0; }));
        ASSERT_EQ(CPopupMng::getPopupCnt(), 0) << "the popup is not open yet, and Back is not covered";
        // As the back button does, at the start of the frame.
        game.send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
    }
    game.waitForState(SlotsFlow::STATE_MENU, 60);

    game.wait(3);
    EXPECT_FALSE(game.isShown("PopupTutorialMoreMachines"));
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0);
    EXPECT_TRUE(game.isShown("finger")) << "the lobby's second lesson";
    LobbyWalk::swipeLikeTheFinger(game);
    EXPECT_TRUE(game.player().mTutorialComplete);
    EXPECT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialCompleted; })) << "at the server";
}

// A profile read on its way as the tutorial ends, as a gift has it read, was reckoned before the server booked the
// tutorial's spins: read as it stood, it took their experience back, and the level that they reached came back with
// the booking, unannounced.
TEST(TutorialEnd, AProfileOnItsWayAsItEndsTakesNoExperienceBack) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    double atTheEnd = -1;
    double lowestAfter = -1;
    game.messageCenter().sending.connect(game.lifetime(), [&](Task task, const CNotificationData*) {
        if (task == TUTORIAL_END && atTheEnd < 0) {
            atTheEnd = lowestAfter = game.player().getXP();
            game.network().delayNextReply("/game", 3000);
            game.send(SERVER_PROFILE_REQUEST);
        } else if (task == SERVER_PROFILE_PROCESSED && atTheEnd >= 0) {
            lowestAfter = std::min(lowestAfter, game.player().getXP());
        }
    });
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    ASSERT_TRUE(player.actUntil([&] { return game.isShown("PopupTutorialMoreMachines"); }));
    game.wait(1);
    game.tap("PopupTutorialMoreMachines/btn_large");
    game.waitForState(SlotsFlow::STATE_MENU, 60);
    game.wait(1.5);
    LobbyWalk::swipeLikeTheFinger(game);
    ASSERT_GT(atTheEnd, 0);
    ASSERT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialCompleted; })) << "at the server";
    game.wait(8);
    EXPECT_EQ(lowestAfter, atTheEnd);
    EXPECT_EQ(game.player().getXP(), game.controls().player().xp);
    EXPECT_EQ(game.player().getXPLevel(), game.controls().player().level);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingAsTheMachineLessonsEnd, testing::Bool(),
                         [](const auto& info) { return info.param ? "AsTheWaitEnds" : "InTheNextFrame"; });

/// What meets the machine's last hint as it comes: news of a jackpot that a friend has just won, which stands in the
/// notifications' queue before it, or the pay table, which the player opens over it once the lessons have let go of
/// the controls.
enum class LastHintMet { JACKPOT_NEWS, PAY_TABLE };

class TheLastHint : public testing::TestWithParam<LastHintMet> {};

// The last hint is the lessons' goodbye: it is in sight, open and under no popup, for all of the time that the script
// gives it before the popup that points to the lobby, and that popup opens over nothing else.
TEST_P(TheLastHint, StaysInSightForItsTimeBeforeTheLobbyIsPointedTo) {
    GameDriver game({.width = 1280, .height = 800, .firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    const LastHintInSight inSight(game);
    const auto lastPull = [&] { return game.tasks().count(SPIN_START) == 11; };
    ASSERT_TRUE(player.actUntil(lastPull));
    if (GetParam() == LastHintMet::JACKPOT_NEWS) {
        game.controls().giveJackpotToFriend("000");
        // As the machine asks every few seconds.
        game.send(SERVER_JACKPOT_REQUEST);
        ASSERT_TRUE(game.waitUntil([&] { return game.showsText("has just won the jackpot!"); }));
    }
    const auto lessonsOver = [&] {
        const auto modes = game.tasks().payloads(ACTION_SET_TUTORIAL_MODE);
        return std::ranges::any_of(modes, [](const Value& mode) { return !mode["value"].truthy(); });
    };
    ASSERT_TRUE(game.waitUntil(lessonsOver));
    if (GetParam() == LastHintMet::PAY_TABLE) {
        ASSERT_TRUE(game.waitUntil([&] { return inSight.seconds() > 0; }));
        game.wait(1);
        game.tap("btn_pays");
        game.waitForPopup("PopupPayTable");
        game.wait(moreMachinesWaitSeconds());
        game.tap("PopupPayTable/btn_back");
    }
    game.waitForPopup("PopupTutorialMoreMachines");
    EXPECT_GE(inSight.seconds(), moreMachinesWaitSeconds());
    EXPECT_EQ(CPopupMng::getPopupCnt(), 1) << "the popup opens over another";
}

INSTANTIATE_TEST_SUITE_P(Meetings, TheLastHint, testing::Values(LastHintMet::JACKPOT_NEWS, LastHintMet::PAY_TABLE),
                         [](const auto& info) {
                             return info.param == LastHintMet::JACKPOT_NEWS ? "JackpotNews" : "PayTable";
                         });

/// When the player closes the pay table in its lesson: before Next is rung, while it is, or after Next and before
/// Close is rung.
enum class PayTableLeft { AT_ONCE, WHILE_NEXT_IS_RUNG, AFTER_NEXT };

std::string payTableLeftName(const testing::TestParamInfo<PayTableLeft>& info) {
    constexpr std::array NAMES{"AtOnce", "WhileNextIsRung", "AfterNext"};
    return NAMES.at(static_cast<std::size_t>(info.param));
}

class LeavingThePayTableLesson : public testing::TestWithParam<PayTableLeft> {};

// The lesson goes on with the lever, and what was left of it waits for the pay table to open again once the lessons
// are over: a ring that it then puts around the pay table's buttons goes with the pay table.
TEST_P(LeavingThePayTableLesson, LeavesNoRingOverTheMachine) {
    GameDriver game({.firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    NewPlayer player(game);
    const char* const close = "PopupPayTable/btn_back";
    const auto opened = [&] {
        const auto table = game.find<CPopup>("PopupPayTable");
        return table && table->getState() == CPopup::STATE_OPENED;
    };
    ASSERT_TRUE(player.actUntil(opened));
    if (GetParam() != PayTableLeft::AT_ONCE) {
        ASSERT_TRUE(game.waitUntil([&] { return player.circleShows(); }));
        if (GetParam() == PayTableLeft::AFTER_NEXT)
            game.tap("PopupPayTable/btn_next");
    }
    game.tap(close);
    game.waitUntilGone("PopupPayTable");
    ASSERT_TRUE(player.act());
    EXPECT_EQ(player.lastRinged(), "lever_spin");

    const auto lessonsOver = [&] {
        const auto modes = game.tasks().payloads(ACTION_SET_TUTORIAL_MODE);
        return std::ranges::any_of(modes, [](const Value& mode) { return !mode["value"].truthy(); });
    };
    ASSERT_TRUE(player.actUntil(lessonsOver));
    EXPECT_THAT(player.ringed(), testing::Contains("btn_max_bet")) << "the lessons went on";
    game.tap("btn_pays");
    ASSERT_TRUE(game.waitUntil(opened));
    game.wait(1);
    game.tap("PopupPayTable/btn_next");
    game.wait(1.5);
    game.tap(close);
    game.waitUntilGone("PopupPayTable");
    game.wait(1);
    EXPECT_FALSE(player.circleShows());
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingThePayTableLesson,
                         testing::Values(PayTableLeft::AT_ONCE, PayTableLeft::WHILE_NEXT_IS_RUNG,
                                         PayTableLeft::AFTER_NEXT),
                         payTableLeftName);

INSTANTIATE_TEST_SUITE_P(Screens, TutorialJourney,
                         testing::Values(Size{1136, 640}, Size{1024, 768}, Size{1280, 800}, Size{1680, 720},
                                         Size{2560, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace vespry
