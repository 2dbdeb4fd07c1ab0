/*
 * Tests what the lobby shows and does over time: greeting popups, jackpot texts, the bonus
 * countdown, the tutorial, the browser layout and the real-money machine. Each test builds a
 * LobbyGame, sends it tasks as the server or the tutorial script would, moves the clock or waits,
 * and then reads the texts, scales and recorded popups. Timing is central, because cards take over
 * new jackpots on their own timers, not when the answer arrives. The tests therefore wait for the
 * longest refresh before they judge a card.
 */
#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Button.h"
#include "engine/display/FrameClip.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/flow/Factories.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/online/BetableMng.h"
#include "slots/rules/ScratchCardDefinition.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Four hours in milliseconds. Given as the time since the last collection, it makes the bonus
// ready when the lobby opens.
constexpr double BONUS_PERIOD_MS = 14'400'000;
// In seconds; after this wait, every card is expected to have taken over the latest jackpots.
constexpr double LONGEST_CARD_REFRESH = 11.5;

// Delivers an answer straight to the game, without a request before it.
void receiveJackpots(LobbyGame& game, const ValueMap& jackpots) {
    game.send(SERVER_JACKPOT_RECEIVED, {{"data", jackpots}});
}

// The record is cleared inside the machine, so what it holds afterwards was opened by the return
// to the lobby.
void visitMachine(LobbyGame& game) {
    game.enterMachine("000");
    game.opened.clear();
    game.goTo(SlotsFlow::STATE_MENU);
}

TEST(LobbyScreen, GreetsWithWhatIsWaitingInOrderAndRepeatsOnlyWhatStillWaits) {
    LobbyGame game({.profile = {{"timeSinceLastCollectBonus", BONUS_PERIOD_MS}},
                    .jackpots = ValueMap{{"000", jackpotOf(900)},
                                         {"002", jackpotOf(300, true)},
                                         {"007", jackpotOf(500, true)},
                                         {"winner", jackpotOf(800, true)}},
                    .customizer = R"(<customizer><content type="1" display_on="init" title="A"/>
                                                 <content type="1" display_on="init" title="B"/></customizer>)"});
    game.wait(6);
    // One hot jackpot is announced, the largest that belongs to a machine: 007 with 500 beats 002
    // with 300. The 900 of 000 is not hot, and "winner" is no machine although its 800 is higher.
    EXPECT_THAT(game.opened, ElementsAre("daily", "welcome A", "welcome B", "hot 007 500"));

    // The daily bonus was not collected, so it greets again, while the welcomes and the hot
    // jackpot have had their turn. Of the two pending cards one is opened, which leaves 1.
    game.player().setScratchcardPending(ScratchCardDefinition::CARD_SKU_FREE, 2);
    visitMachine(game);
    game.wait(4);
    EXPECT_THAT(game.opened, ElementsAre("daily", "scratchcard"));
    EXPECT_EQ(game.player().getScratchcardPending(ScratchCardDefinition::CARD_SKU_FREE), 1);

    // A player on the way to another service is not held up by greetings, although the bonus and a
    // card are still waiting.
    game.player().setGotoService("betable");
    visitMachine(game);
    game.wait(1);
    EXPECT_THAT(game.opened, IsEmpty());
}

TEST(LobbyJackpots, CardsCatchUpOnTheirOwnTimersEvenIfTheFirstAnswerLackedThem) {
    LobbyGame game({.jackpots = ValueMap{{"000", jackpotOf(1500)}, {"002", jackpotOf(0)}}});
    EXPECT_EQ(game.text("000/text_jackpot_value"), "1,500");
    // An amount of 0 is treated as no jackpot yet, which the card shows as -1.
    EXPECT_EQ(game.text("002/text_jackpot_value"), "-1");

    // Cleared so that the counts below start from this answer.
    game.tasks().clear();
    receiveJackpots(game, {{"000", jackpotOf(2500, true)}, {"002", jackpotOf(70)}, {"006", jackpotOf(80)}});
    // After 4.5 seconds the card still has its old amount; after 8 more, 12.5 in all, the longest
    // refresh has passed and every card has the new one. This includes 006, which the first answer
    // did not mention.
    game.wait(4.5);
    EXPECT_EQ(game.text("000/text_jackpot_value"), "1,500");
    game.wait(8);
    EXPECT_EQ(game.text("000/text_jackpot_value"), "2,500");
    EXPECT_EQ(game.text("002/text_jackpot_value"), "70");
    EXPECT_EQ(game.text("006/text_jackpot_value"), "80");
    EXPECT_EQ(game.tasks().count(SERVER_JACKPOT_REQUEST), 1);

    // Staying hot and cooling down are no news; heating up again is.
    game.wait(LONGEST_CARD_REFRESH);
    EXPECT_TRUE(game.isShown("000/icon_jackpot"));
    // The card has refreshed again while still hot, but the effect was started just once.
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 1);
    // jackpotOf without its second argument is not hot, so this answer cools the card down and
    // must stop the effect that carries its name.
    receiveJackpots(game, {{"000", jackpotOf(2600)}});
    game.wait(LONGEST_CARD_REFRESH);
    EXPECT_FALSE(game.isShown("000/icon_jackpot"));
    EXPECT_EQ(game.tasks().last(EFFECT_PARTICLE_SYSTEM_STOP)["name"], "000");
    receiveJackpots(game, {{"000", jackpotOf(2700, true)}});
    game.wait(LONGEST_CARD_REFRESH);
    // Only the two changes from cold to hot gave a popup, each with the amount of its own answer;
    // the 2600 between them gave none.
    EXPECT_THAT(game.opened, ElementsAre("hot 000 2500", "hot 000 2700"));
}

TEST(CollectBonus, CountsDownFillsThePotAndAsksForThePopup) {
    // Without the social platform the bonus asks for the simple popup, which is why "simple daily"
    // is expected below instead of "daily".
    LobbyGame game({.prepare = [] { Config::FLAG_USE_SOCIAL_PLATFORM = false; }});
    const auto pot = game.get<FrameClip>("lobbyCauldronCollect");
    // Advances the clock by the countdown less the wanted rest: with 5,000,000 ms to go and 400
    // wanted, by 4,999,600. The step afterwards lets the lobby write the new label.
    const auto labelWithMsLeft = [&](double left) {
        game.clock().setWallMs(game.clock().wallMs() +
                               toInt64(game.player().getCollectBonusCompleteCountdown() - left));
        game.step();
        return game.text("btn_common");
    };
    // Seconds are rounded down: 3,600,500 ms is 3600 whole seconds, and 3,599,900 ms is 3599, from
    // where the hours are left out. At 400 ms the label reads zero, but the bonus is not ready
    // yet.
    EXPECT_EQ(labelWithMsLeft(3'600'500), "01:00:00");
    EXPECT_EQ(labelWithMsLeft(3'599'900), "59:59");
    EXPECT_EQ(labelWithMsLeft(400), "00:00");
    // Too early, so this tap must open nothing; the single popup expected at the end proves it.
    game.tap("btn_common");
    EXPECT_EQ(pot->currentFrame(), 0);
    EXPECT_EQ(game.text("text_collect_amount"), " ");

    EXPECT_EQ(labelWithMsLeft(0), "Collect");
    // The last frame is the full pot, and the amount appears together with it.
    EXPECT_EQ(pot->currentFrame(), pot->numFrames() - 1);
    EXPECT_EQ(game.text("text_collect_amount"), "20,000");
    // The first tap meets a locked interface and is lost. Unlocking the one button is enough for
    // it to work again, even while the canvas with the machines is hidden.
    game.send(ACTION_LOCK_UI, {{"elements", ValueList{"all"}}});
    game.tap("btn_common");
    game.send(ACTION_UNLOCK_UI, {{"elements", ValueList{"btn_common"}}});
    game.send(HIDE_CANVAS);
    EXPECT_FALSE(game.isShown("machinesContainer"));
    game.tap("btn_common");
    game.wait(3);
    EXPECT_THAT(game.opened, ElementsAre("simple daily"));

    // Collecting empties the pot and disables the button, so the same bonus cannot be asked for
    // twice.
    game.send(PROFILE_COLLECT_BONUS_COLLECT, {{"collectedAmount", 20000}});
    game.step();
    EXPECT_EQ(pot->currentFrame(), 0);
    EXPECT_FALSE(game.get<Button>("btn_common")->enabled());
}

TEST(LobbyTutorial, ObeysTheScriptAndRunsTheSecondOneAfterTheMachine) {
    LobbyGame game({.profile = {{"tutorialCompleted", false}, {"timeSinceLastCollectBonus", BONUS_PERIOD_MS}},
                    .jackpots = ValueMap{{"000", jackpotOf(5)}}});
    EXPECT_EQ(game.selected(), "000");
    // In the tutorial a card stays at scale 0 until the script shows it.
    EXPECT_EQ(game.card("000").scaleX(), 0);
    for (const char* card : {"000", "002"})
        game.send(ACTION_SHOW_ELEMENT, {{"element", card}});
    receiveJackpots(game, {{"000", jackpotOf(6, true)}});
    game.wait(LONGEST_CARD_REFRESH);
    EXPECT_EQ(game.card("000").scaleX(), 1);
    // A shown card beside the middle gets its normal size for a distance of 150, about 0.846,
    // rather than full size; 006 was not named by the script and stays at 0.
    EXPECT_NEAR(game.card("002").scaleX(), std::exp(-150.0 / 900), 1e-9);
    EXPECT_EQ(game.card("006").scaleX(), 0);
    EXPECT_TRUE(game.card("000").isHot());
    // The bonus is ready and the card is hot, yet no popup may interrupt the tutorial.
    EXPECT_THAT(game.opened, IsEmpty());

    const auto pulse = create<DisplayObjectEffectScale>();
    game.send(ACTION_SCALE_ELEMENT, {{"visible", true}, {"element", "000"}, {"effect", pulse}});
    game.send(ACTION_SCROLL_DEMO, {{"visible", true}});
    game.wait(0.78);
    EXPECT_NEAR(game.card("000").scaleX(), 1.05, 0.005);
    // Taking the object away from the effect must restore its scale, or the card would keep the
    // size of that moment, about 1.05.
    pulse->setDisplayObject(nullptr);
    EXPECT_EQ(game.card("000").scaleX(), 1);
    game.wait(1);
    EXPECT_NEAR(game.get("finger")->x(), 240 - 128, 1);

    // With scrolling disabled the drag must not turn the ring, nor the tap launch the machine.
    // With the machines locked as well, Play must do nothing either.
    game.send(ACTION_DISABLE_LOBBY_SCROLL, {{"value", true}});
    LobbyWalk::dragCarousel(game, -120);
    game.tap("000");
    game.send(ACTION_LOBBY_LOCK_MACHINES, {{"value", true}});
    game.tap("btn_play");
    EXPECT_EQ(game.selected(), "000");
    EXPECT_EQ(game.launches(), 0);
    game.send(ACTION_LOBBY_LOCK_MACHINES, {{"value", false}});
    LobbyWalk::play(game, "000");
    EXPECT_FALSE(game.isShown("finger"));
    EXPECT_THAT(game.player().mTutorialCompletedGroups, ElementsAre("tutorial_lobby"));

    // Set before the return to the lobby, which then loads the second lobby tutorial.
    game.player().mTutorialCompletedGroups.push_back("tutorial_sp");
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_THAT(game.tutorial, ElementsAre("load tutorial_lobby", "4. Enter room", "destroy tutorial_lobby",
                                           "destroy visuals", "load tutorial_lobby_2"));
    // No script has shown the card this time, so it has to be at full size from the start.
    EXPECT_EQ(game.card("000").scaleX(), 1);

    // The T key completes the tutorial only with the isVIP start parameter; 84 is the key code of
    // the same key.
    game.pressKey('T');
    EXPECT_FALSE(game.player().mTutorialComplete);
    flashVars().set("isVIP", "true");
    game.send(KEY_DOWN, {{"keyCode", 84}});
    EXPECT_TRUE(game.player().mTutorialComplete);
}

TEST(LobbyScreen, InABrowserThePotStaysInReachAndCardsKeepTheirArt) {
    LobbyGame game({.profile = {{"timeSinceLastCollectBonus", BONUS_PERIOD_MS}}});
    // Art and position are taken from the first lobby as the measure for the second.
    const TexturePtr art = game.card("000").logo().texture();
    const Rect place = game.get("btn_common")->boundsIn(nullptr);
    game.enterMachine("000");
    // Switched on while in the machine, so the lobby entered next is the one that runs as in a
    // browser.
    Config::BROWSER = true;
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_EQ(game.get("btn_common")->boundsIn(nullptr), place);
    EXPECT_EQ(game.get<Button>("btn_common")->upState(),
              CResourceMng::getInstance().getTexture("btn_middle_ready", "popups"));
    EXPECT_EQ(game.card("000").logo().texture(), art);
}

// Counts the player as eligible and grants authorisation as soon as it is requested, so the test
// can follow the whole way to the service.
class WillingBetable final : public BetableMng {
public:
    WillingBetable() {
        on(AUTHORIZE_BETABLE, [this] { mIsAuthorized = true; });
    }
    bool checkIsApplicableForBetable() const override { return true; }
};

TEST(LobbyScreen, ARealMoneyMachineHasItsOwnButtonAndNeedsAuthorisation) {
    LobbyGame game({.prepare = [] {
        Config::USE_BETABLE = true;
        Factories::getInstance().betableMng = creates<WillingBetable>;
    }});
    // Unlocked first, so a refused launch cannot be put down to the lock.
    game.player().addEarlyUnlockedMachine("010");
    LobbyWalk::turnTo(game, "010");
    EXPECT_FALSE(game.isGrown("btn_play") || game.isShown("010/text_jackpot"));
    // A tap on the card must not launch the machine before the player is authorised.
    game.tap("010");
    game.wait(1);
    EXPECT_EQ(game.launches(), 0);

    // The first press only leads to the question for a new user. Accepting it brings
    // authorisation, one request for the wallet and then the choice of the service.
    game.tap("btn_play_betable");
    EXPECT_EQ(game.tasks().last(TRACK)["label"], "New User");
    game.send(TRC_ACCEPT_BETABLE);
    EXPECT_EQ(game.tasks().count(GET_BETABLE_WALLET), 1);
    EXPECT_EQ(game.tasks().last(FLOW_SELECT_SERVICE)["service"], "betable");
}

} // namespace
} // namespace vespry
