/*
 * Runs the whole game from the login to a machine and back, once for each kind of account and once
 * for each point at which the tutorial can be skipped. Each test has a data directory of its own,
 * and a second start on the same directory finds what the first one saved. The drivers therefore
 * have to run one after the other, with the directory outliving them.
 */
#include "core/net/platform/Platform.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using LobbyWalk::Account;

struct Road {
    const char* name;
    Account account;
    bool offline;
};

class EntryRoad : public testing::TestWithParam<Road> {};

TEST_P(EntryRoad, LeadsIntoAMachineAndBackAndTheNextStartFindsTheSamePlayer) {
    const TempDirectory data;
    const GameOptions options{
        .offline = GetParam().offline, .dataDir = data.path(), .prepare = LobbyWalk::withoutGreetings};
    std::string playerId;
    {
        // Lives in a block of its own, so this run is torn down before the second start opens the
        // same directory. Only the player's id is carried out of it.
        GameDriver game(options);
        LobbyWalk::logIn(game, GetParam().account);
        EXPECT_EQ(game.timesPlayed("music_ambient"), 1);
        EXPECT_EQ(PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(Platform::FACEBOOK),
                  GetParam().account == Account::SOCIAL);
        playerId = game.player().getID();

        LobbyWalk::play(game, "000");
        EXPECT_EQ(PersistenceFacade::getInstance().getGame()->getSku(), "000");
        EXPECT_FALSE(game.isShown("machinesContainer"));
        game.wait(1);
        game.tap("btn_back");
        game.waitForState(SlotsFlow::STATE_MENU);
        game.wait(1);
        EXPECT_EQ(LobbyWalk::selectedSku(game), "000") << "the lobby comes back on the machine just left";
        EXPECT_TRUE(game.canTap("btn_play"));
    }
    // The second start shows login buttons to the online guest alone: the social account and the
    // offline guest both expect false, the latter from true && !true.
    GameDriver game(options);
    // Only a guest is asked again.
    EXPECT_EQ(LobbyWalk::waitForLoginButtons(game), GetParam().account == Account::GUEST && !GetParam().offline);
    LobbyWalk::logIn(game);
    // Two empty ids would also be equal, so the comparison below proves nothing without this.
    EXPECT_FALSE(playerId.empty());
    EXPECT_EQ(game.player().getID(), playerId);
}

// The empty prefix is intended. The names become part of the test names, so they must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, EntryRoad,
                         testing::Values(Road{"Guest", Account::GUEST, false}, Road{"Social", Account::SOCIAL, false},
                                         Road{"Offline", Account::GUEST, true}),
                         [](const auto& road) { return road.param.name; });

struct Lesson {
    const char* name;
    bool afterTheMachine;
};

class SkippedLesson : public testing::TestWithParam<Lesson> {};

// The first lesson holds the carousel still, the second holds the machines shut; the key ends the tutorial in either.
TEST_P(SkippedLesson, LeavesTheCarouselFreeToTurnAndTheCardToEnter) {
    const TempDirectory data;
    GameDriver game({.debug = true, .dataDir = data.path(), .firstTime = true, .prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    // The second lesson is reached by entering a machine and returning to the lobby, so the key is
    // pressed at a different point of the tutorial.
    if (GetParam().afterTheMachine) {
        LobbyWalk::play(game, "000");
        game.goTo(SlotsFlow::STATE_MENU);
        game.wait(1);
    }
    game.pressKey('T');
    EXPECT_TRUE(game.player().mTutorialComplete);
    // The hints that were up go out first.
    game.wait(1);

    // Well past the 50 that complete a step, so a carousel that is free to turn must leave the
    // card. It is then turned back, as a card can be entered only from the middle.
    LobbyWalk::dragCarousel(game, -120);
    EXPECT_NE(LobbyWalk::selectedSku(game), "000");
    LobbyWalk::turnTo(game, "000");
    game.tap("000");
    EXPECT_TRUE(game.waitUntil([&] { return game.flow().state() == SlotsFlow::STATE_GAME; }));
}

INSTANTIATE_TEST_SUITE_P(, SkippedLesson, testing::Values(Lesson{"First", false}, Lesson{"AfterTheMachine", true}),
                         [](const auto& lesson) { return lesson.param.name; });

} // namespace
} // namespace vespry
