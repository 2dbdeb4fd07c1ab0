/*
 * Turns the lobby's ring of machine cards by drags, flicks, taps and jump notifications, and
 * checks which card ends in the middle and what may be entered from there. Time moves on in small
 * steps, so a test can release or interrupt while the ring is still catching up with the finger.
 * Selection and distance from the middle are read from the game, while scrolls and launches are
 * counted from what it sent.
 */
#include "base/Random.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/rules/MachineDefinition.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

// A third of this, 50, is the shortest drag that completes a step.
constexpr double CARD_STEP = 150;
// Leaves room for rounding only; a card at rest has to be in the middle.
constexpr double EXACT = 1e-6;

/// Drags by that much, and lets the ring catch up before the finger lifts.
void dragFully(LobbyGame& game, double distance) {
    // The steps before the release matter: without them the ring has turned only part of the
    // distance, and the same drag counts as a flick.
    game.press(game.middle());
    game.moveTo(game.middle() + Point{distance, 0});
    game.step(12);
    game.release();
    game.wait(1);
}

TEST(LobbyCarousel, AReleaseCompletesAStepFromAThirdOfACardOn) {
    LobbyGame game;
    struct Drag {
        double distance;
        const char* selected;
    };
    // The ring is 000 002 006 007 004 001 003 005 and coming soon; each drag starts where the last ended.
    ASSERT_EQ(game.selected(), "002");
    // Whole cards count first, then the rest by the rule of a third: -225 is one card and 75 more,
    // which makes two steps, from 002 to 007. The last drag of 280 also makes two steps and
    // crosses the end of the ring, from 002 over 000 to coming soon, whose sku is empty.
    const Drag drags[] = {{-49, "002"}, {-50, "006"}, {49, "006"}, {50, "002"}, {-225, "007"}, {225, "002"}, {280, ""}};
    for (const Drag& drag : drags) {
        // Has to be worked out before the drag, which changes the selection. A drag that falls
        // back to its card must not report a scroll.
        const bool moves = game.selected() != drag.selected;
        game.tasks().clear();
        dragFully(game, drag.distance);
        EXPECT_EQ(game.selected(), drag.selected) << drag.distance;
        EXPECT_NEAR(game.offCenter(), 0, EXACT) << drag.distance;
        EXPECT_EQ(game.tasks().count(LOBBY_MACHINE_SCROLLED), moves ? 1 : 0) << drag.distance;
    }
    EXPECT_TRUE(game.isGrown("lobby_spotlight"));
    EXPECT_FALSE(game.isGrown("btn_play") || game.isGrown("unlock_offer"));
    game.tap("coming_soon");

    // Of a flick only the thirty points that were turned count.
    game.press(game.middle());
    // The finger moves 100, but the ring is released before it catches up, and what it has turned
    // is less than the 50 needed for a step.
    game.moveTo(game.middle() + Point{100, 0});
    EXPECT_GT(game.offCenter(), 25);
    game.release();
    game.wait(1);
    EXPECT_EQ(game.selected(), "");
    EXPECT_EQ(game.launches(), 0);
}

TEST(LobbyCarousel, ComesToRestOnACardHoweverItIsHandled) {
    LobbyGame game;
    game.send(ACTION_LOBBY_LOCK_MACHINES, {{"value", true}});
    // A fixed seed gives the same touches on each run, so a failing round can be repeated.
    SeededRandom random(7);
    for (int round = 0; round < 25; ++round) {
        // Each touch catches the snap of the one before.
        for (int touch = 0; touch < 3; ++touch) {
            game.press(game.middle());
            game.moveTo(game.middle() + Point{random.between(-230, 230), 0});
            // Between none and five steps, so the touches range from flicks to drags the ring has
            // partly followed.
            game.step(random.below(6));
            if (round % 5 == 0)
                game.send(ACTION_DISABLE_LOBBY_SCROLL, {{"value", true}});
            game.release();
            game.send(ACTION_DISABLE_LOBBY_SCROLL, {{"value", false}});
        }
        // Rounds 0, 8, 16 and 24 jump to 005, rounds 4, 12 and 20 to 000, while the last snap may
        // still be running.
        if (round % 4 == 0)
            game.send(FLOW_GO_TO_MACHINE, {{"sku", round % 8 ? "000" : "005"}});
        game.step(8);
        ASSERT_NEAR(game.offCenter(), 0, EXACT) << round;

        // No gap opens on either side.
        int inSight = 0;
        // A card that was not moved round to the other end of the ring in time would lower this
        // count.
        for (const auto& card : game.carousel().cards())
            inSight += std::abs(card->localToGlobal({}).x - game.middle().x) < 2 * CARD_STEP;
        ASSERT_EQ(inSight, 5) << round;
    }
}

TEST(LobbyCarousel, OnlyAStillTapOnTheOpenMiddleCardEntersAMachine) {
    LobbyGame game;
    game.wait(1);
    game.tap("000");
    game.press(game.middle());
    // One more than a tap allows: 11 makes it a drag that enters nothing, while the 10 further
    // down still count as a tap. The direction is vertical, so the ring itself does not turn.
    game.moveTo(game.middle() + Point{0, 11});
    game.release();

    LobbyWalk::turnTo(game, "006");
    EXPECT_TRUE(game.isGrown("unlock_offer"));
    EXPECT_FALSE(game.canTap("btn_play"));
    game.tap("006");
    game.send(TRC_ACCEPT_BETABLE);

    // Play is still growing when the ring jumps to a locked machine, and so stays.
    game.send(FLOW_GO_TO_MACHINE, {{"sku", "002"}});
    game.send(FLOW_GO_TO_MACHINE, {{"sku", "007"}});
    game.wait(1);
    game.tap("btn_play");
    EXPECT_EQ(game.launches(), 0);

    game.send(FLOW_GO_TO_MACHINE, {{"sku", "000"}});
    // Drops the tasks of the earlier attempts, so that the order below belongs to this one tap.
    game.tasks().clear();
    game.press(game.middle());
    game.moveTo(game.middle() + Point{0, 10});
    game.release();
    EXPECT_EQ(game.tasks().orderOf({TRACK, FLOW_CHANGE_STATE, FLOW_SELECT_SERVICE, PLAY_SFX}),
              (TaskList{TRACK, TRACK, FLOW_CHANGE_STATE, FLOW_SELECT_SERVICE, PLAY_SFX}));
    EXPECT_EQ(game.tasks().payloads(TRACK)[0]["label"], "magic_land");
    EXPECT_GT(game.tasks().payloads(TRACK)[0]["product"].toNumber(), 0);
    EXPECT_EQ(game.tasks().last(TRACK)["params"]["machineName"], "magic_land");
    game.waitForState(SlotsFlow::STATE_GAME);
    EXPECT_EQ(PersistenceFacade::getInstance().getGame()->getSku(), "000");

    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_EQ(game.selected(), "002") << "the best machine for the level, not the one just played";
}

TEST(LobbyCarousel, GoingToAMachineJumpsAndShowsItsPlayAtOnce) {
    LobbyGame game;
    game.wait(1);
    game.send(FLOW_GO_TO_MACHINE, {{"sku", "nowhere"}});
    EXPECT_EQ(game.selected(), "002");
    game.tap("006");
    game.wait(1);
    ASSERT_TRUE(game.isGrown("btn_play"));

    // From an open machine with Play shown, to another, and to the one already in the middle.
    for (const char* sku : {"000", "000"}) {
        // The selection and the position are checked before any time passes, so the jump has to be
        // complete when the notification returns.
        game.send(FLOW_GO_TO_MACHINE, {{"sku", sku}});
        EXPECT_EQ(game.selected(), sku);
        EXPECT_NEAR(game.offCenter(), 0, EXACT);
        game.wait(1);
        EXPECT_TRUE(game.isGrown("btn_play") && game.isGrown("lobby_spotlight"));
    }

    game.tap("002");
    game.wait(1);
    EXPECT_TRUE(game.isGrown("btn_play"));
    EXPECT_EQ(game.tasks().count(LOBBY_MACHINE_SCROLLED), 1);
}

} // namespace
} // namespace vespry
