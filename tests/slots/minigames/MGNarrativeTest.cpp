/*
 * Plays the narrative bonus game, in which the player picks one of five items on each of up to
 * five stages, until the last stage is won or a pick reveals the stopper. Story adds to BonusGame
 * the search for items by stage and area, and a pick that reports what the whole stage then shows.
 * Some tests win the bonus from the server and compare balances at the end. The others fake the
 * start payload, which lets them choose prize and stages but leaves the server out. Picks count
 * only in STATE_GAME_PICK, so a test has to reach that state before it taps.
 */
#include "slots/minigames/narrative/MGNarrative.h"

#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/PKStringUtils.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/BonusGame.h"
#include "slots/minigames/narrative/MGNarrativeItem.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr auto MOONLIT_MAGIC = "000";
constexpr auto DISCO_FEVER = "001";
constexpr auto SWEET_TREATS = "006";

// Overwrites whatever level the test asked for.
GameOptions withEveryMachineOpen(GameOptions options) {
    options.level = 10;
    return options;
}

/// A machine with a narrative game. Items are named after their areas, which count from 1.
class Story : public BonusGame {
public:
    explicit Story(std::string_view sku, GameOptions options = {}) : BonusGame(sku, withEveryMachineOpen(options)) {}

    // Hides the function of the base and narrows its result. The base is still the one that
    // state() and reach() use, and on a machine with another kind of game this cast throws
    // std::bad_cast.
    MGNarrative& minigame() const { return dynamic_cast<MGNarrative&>(BonusGame::minigame()); }
    /// The items of the stage being played, from area 1 to area 5.
    std::shared_ptr<MGNarrativeItem> item(int stage, int area) const {
        const auto canvas = get<Sprite>("minigame/minigame");
        // An item may have either of two names, such as stage_1_area_2 or stage_1_area_shelf_2, so
        // both are tried.
        for (const std::string shelf : {"", "shelf_"}) {
            if (auto found =
                    canvas->childByName<MGNarrativeItem>(fmt::format("stage_{}_area_{}{}", stage, shelf, area)))
                return found;
        }
        throw std::runtime_error(fmt::format("No item {} on stage {}", area, stage));
    }
    Point middleOf(int stage, int area) const { return item(stage, area)->boundsIn(nullptr).center(); }

    // Returns when the first stage accepts a pick.
    void begin(std::initializer_list<PayloadEntry> start) {
        fakeBonus(start);
        startPlaying();
        reach(MGNarrative::STATE_GAME_PICK);
    }
    /// Picks, and answers what the stage's items then show, from area 1 to area 5: "$" for a number, "X" for the
    /// stopper.
    std::string pickAndSee(int stage, int area) {
        reach(MGNarrative::STATE_GAME_PICK);
        tap(middleOf(stage, area));
        // The items are read only in this state, when those that were not picked have been turned
        // over too.
        reach(MGNarrative::STATE_GAME_CLEAN);
        std::string shown;
        for (int other = 1; other <= MGNarrative::STAGE_ELEMENTS_COUNT; ++other) {
            const MGNarrativeItem& each = *item(stage, other);
            // Each item has a stopper child whether it shows it or not, so the opacity decides and
            // not the presence.
            shown += each.childByName("stopper")->alpha() > 0.5 ? "X" : "$";
        }
        return shown;
    }
    /// The stages won, as the bonus panel shows them.
    int iconsLit() const {
        int lit = 0;
        for (int stage = 1; stage <= MGNarrative::STAGE_COUNT; ++stage)
            lit += isShown(fmt::format("won_icon_{}", stage));
        return lit;
    }
};

// The whole reward for a start payload. The division is cut to a whole number before the
// multiplier is applied again, so the reward is always a multiple of it: prize 5, bet 5 and bonus
// 2 give 25 / 2 = 12 and then 24, not 25. A missing or zero bonus counts as 1, which also avoids
// dividing by zero.
int fullReward(const Value& start) {
    const int multiplier = std::max(1, start["bonus"].toInt());
    return static_cast<int>(start["prize"].toNumber() * start["bet"].toNumber() / multiplier) * multiplier;
}

class NarrativeMachine : public testing::TestWithParam<const char*> {};

// Plays three bonuses in a row on one machine: all stages won, stopped on the fourth stage, and
// skipped. Since the tasks are not cleared in between, the counts grow from game to game, and
// leftovers of one game would show in the next.
TEST_P(NarrativeMachine, CreditsTheGoodEndingTheStopperAndSkipAsTheServerDoes) {
    Story game(GetParam());
    const auto shoot = [&](std::string_view name) {
        game.saveScreenshot(fmt::format("narrative_{}_{}", GetParam(), name));
    };

    Value start = game.winBonus({.bonusSymbols = 5, .bonusStages = 5});
    shoot("intro");
    // Taken after the spin and before the game, so that the difference at the end is the bonus
    // alone.
    double coins = game.player().getCoins();
    game.startPlaying();
    for (int stage = 1; stage <= MGNarrative::STAGE_COUNT; ++stage) {
        game.reach(MGNarrative::STATE_GAME_PICK);
        if (stage == 1)
            shoot("stage_1");
        // Stage k shows k - 1 stoppers beside the prize that was picked.
        const std::string shown = game.pickAndSee(stage, stage);
        EXPECT_EQ(std::ranges::count(shown, 'X'), stage - 1) << shown;
        // Areas count from 1 and the text from 0, so the item picked on this stage is at stage -
        // 1.
        EXPECT_EQ(shown[stage - 1], '$');
        if (stage == 4)
            shoot("results");
        EXPECT_EQ(game.iconsLit(), stage);
    }
    game.reach(MGNarrative::STATE_CELEBRATING);
    game.wait(2);
    shoot("celebration");
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_SUCCESS);
    game.waitForSummary();
    shoot("summary");
    // One click for each stage.
    EXPECT_EQ(game.tasks().count(MINIGAME_CLICK), 5);
    const Value end = game.closeSummary();
    // Both endings that are played out report completed. The skipped game below lacks the member
    // altogether.
    EXPECT_TRUE(end["completed"].truthy());
    EXPECT_EQ(end["reward"].toInt(), fullReward(start));
    EXPECT_EQ(game.player().getCoins(), coins + fullReward(start));
    game.expectServerAgrees();
    game.wait(2);

    // The second game starts clean, and meets the stopper on its fourth stage.
    start = game.winBonus({.bonusSymbols = 3, .bonusStages = 3});
    coins = game.player().getCoins();
    game.startPlaying();
    game.reach(MGNarrative::STATE_GAME_PICK);
    EXPECT_EQ(game.iconsLit(), 0);
    EXPECT_EQ(game.text("minigame_hud/text_win_value"), "0");
    // Picks areas 5, 4 and 3, other ones than in the first game: the number of stages won depends
    // on the bonus and not on where the player taps.
    for (int stage = 1; stage <= 3; ++stage)
        game.pickAndSee(stage, 6 - stage);
    const std::string shown = game.pickAndSee(4, 2);
    EXPECT_EQ(shown[1], 'X');
    // Stage 4 shows three stoppers here as it did in the first game, but now the picked item is
    // one of them.
    EXPECT_EQ(std::ranges::count(shown, 'X'), 3) << shown;
    shoot("stopper");
    game.waitForSummary();
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_END);
    const Value played = game.closeSummary();
    EXPECT_TRUE(played["completed"].truthy());
    EXPECT_EQ(played["reward"].toInt(), fullReward(start));
    EXPECT_EQ(game.player().getCoins(), coins + fullReward(start));
    game.expectServerAgrees();
    game.wait(2);

    start = game.winBonus();
    coins = game.player().getCoins();
    const Value skipped = game.skipGame();
    EXPECT_FALSE(skipped.has("completed"));
    EXPECT_EQ(game.player().getCoins(), coins + start["skip_amount"].toInt());
    game.expectServerAgrees();
    game.wait(2);
    // One end for each of the three games, none sent twice.
    EXPECT_EQ(game.tasks().count(MINIGAME_END), 3);
    EXPECT_FALSE(game.isShown("minigame_hud") || game.isShown("backdrop"));
    // The machine must still take an ordinary spin after the three games.
    game.spin({});
}

INSTANTIATE_TEST_SUITE_P(AllThree, NarrativeMachine, testing::Values(MOONLIT_MAGIC, DISCO_FEVER, SWEET_TREATS));

// The server reckons a profile read on its way when the game ends before the end's coins: read as it stands, it
// would take them back from the player.
TEST(MGNarrative, ItsCoinsStayWithTheEndThatAProfileOnItsWayCameBefore) {
    Story game(MOONLIT_MAGIC);
    const Value start = game.winBonus();
    const double coins = game.player().getCoins();
    // Applies to the next reply, so it has to be set before the profile is requested. The game is
    // then skipped while that reply is still held back.
    game.network().delayNextReply("/game", 4000);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(2.5);
    game.skipGame();
    game.expectServerAgrees();
    // Long enough for the delayed profile to arrive. The balance is checked only afterwards,
    // because that is when the coins could be lost.
    game.wait(8);
    EXPECT_EQ(game.player().getCoins(), coins + start["skip_amount"].toInt());
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
}

TEST(MGNarrative, PicksOnceHoweverFastAndOftenItIsTapped) {
    Story game(MOONLIT_MAGIC);
    game.begin({{"prize", 1000}, {"playablestages", 5}});
    const Point first = game.middleOf(1, 1);
    const Point second = game.middleOf(1, 2);
    // Presses two items in turn without letting the game settle, so the second press falls on a
    // stage that already has its pick.
    for (int round = 0; round < 3; ++round) {
        game.press(first);
        game.release();
        game.press(second);
        game.release();
    }
    // The prize that the pick revealed, whatever the draw made it.
    std::string revealed;
    // Goes on tapping through the results until the intro of the next stage. The limit of 400 taps
    // keeps a stuck game from looping for ever.
    for (int i = 0; game.state() != MGNarrative::STATE_GAME_INTRO && i < 400; ++i) {
        game.tap(i % 2 ? first : second);
        // Only the prize of area 1 is read, so a pick that went to the second item would leave the
        // text empty and fail below.
        if (game.isShown("stage_1_area_1/text_prize"))
            revealed = game.text("stage_1_area_1/text_prize");
    }
    EXPECT_EQ(game.tasks().count(MINIGAME_CLICK), 1);
    EXPECT_FALSE(revealed.empty());
    // The counter may still be counting up to it.
    const double won = game.get<CNumberField>("minigame_hud/text_win_value")->get();
    EXPECT_EQ(PKStringUtils::numberFormat(won), revealed);
    EXPECT_EQ(game.iconsLit(), 1);
}

TEST(MGNarrative, ARelease5PointsOutsideAnItemPicksItAnd6DoNot) {
    Story game(SWEET_TREATS);
    game.begin({{"prize", 1000}, {"playablestages", 5}});
    const auto item = game.item(1, 1);
    const Rect bounds = item->boundsIn(nullptr);
    const Point middle = bounds.center();

    // The mouse moves by whole points.
    game.drag(middle, {std::floor(bounds.x - 6), middle.y});
    EXPECT_EQ(game.state(), MGNarrative::STATE_GAME_PICK);
    // Dragging out must also take back the selection that the press made, or the item would look
    // chosen with nothing picked.
    EXPECT_FALSE(item->isSelected());
    game.drag(middle, {middle.x, std::floor(bounds.bottom() + 5)});
    EXPECT_EQ(game.state(), MGNarrative::STATE_GAME_RESULTS);
}

TEST(MGNarrative, HintsAtTheItemsWhenThePlayerWaits) {
    Story game(DISCO_FEVER);
    game.begin({{"prize", 1000}, {"playablestages", 5}});
    const auto selected = [&] {
        std::string marks;
        for (int area = 1; area <= MGNarrative::STAGE_ELEMENTS_COUNT; ++area)
            marks += game.item(1, area)->isSelected() ? "o" : ".";
        return marks;
    };
    game.moveTo(game.middleOf(1, 3));
    EXPECT_EQ(selected(), "..o..");
    // Longer than the 3.2 seconds after which the hints show further down, so hovering is what
    // holds them back.
    game.wait(3.5);
    EXPECT_EQ(selected(), "..o..") << "hovering keeps the hints away";

    // A point away from the items, which starts the waiting.
    game.moveTo({2, 2});
    EXPECT_EQ(selected(), ".....");
    game.wait(3.2);
    EXPECT_EQ(selected(), "ooooo");
    // The scale of an item at rest, which is not 1.
    const double areaScale = 0.95;
    EXPECT_NE(game.item(1, 1)->scaleX(), areaScale) << "it bounces";
    game.wait(1);
    EXPECT_DOUBLE_EQ(game.item(1, 1)->scaleX(), areaScale) << "and comes back to its size";
    game.moveTo(game.middleOf(1, 4));
    // Hovering ends the hint for the other items at once.
    EXPECT_EQ(selected(), "...o.");
}

TEST(MGNarrative, SurvivesTooSmallAPrizeAndAMissingMultiplier) {
    Story game(MOONLIT_MAGIC);
    // Five stages are announced, but a prize of 3 has only three units to give. Three stages
    // therefore pay 1 each, the fourth meets the stopper, and the reward is still the full 3. The
    // bonus of 0 must not turn the prizes into nothing.
    game.begin({{"prize", 3}, {"playablestages", 5}, {"bonus", 0}});
    for (int stage = 1; stage <= 3; ++stage) {
        game.pickAndSee(stage, 1);
        EXPECT_EQ(game.text(fmt::format("stage_{}_area_1/text_prize", stage)), "1");
    }
    EXPECT_EQ(game.pickAndSee(4, 1)[0], 'X');
    game.waitForSummary();
    EXPECT_TRUE(game.showsText("The black cat"));
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), 3);
}

TEST(MGNarrative, ABonusDuringFreeSpinsLosesNeither) {
    Story game(MOONLIT_MAGIC);
    game.spin({.scatters = 3});
    game.waitFor("btn_large");
    game.wait(1); // Until the popup has opened.
    // Set before the popup is closed, because closing it starts the first free spin, and that is
    // the one to win the bonus.
    game.controls().forceSpin({.bonusSymbols = 3, .bonusStages = 5});
    game.tap("btn_large");
    game.waitForIntro();
    const Value start = game.tasks().last(MINIGAME_START);
    // The spin that won the bonus is already deducted, so the number must be the same when the
    // game ends.
    const int freeSpins = game.visit().freeSpins;
    ASSERT_GT(freeSpins, 0);
    const double coins = game.player().getCoins();
    game.startPlaying();
    for (int stage = 1; stage <= MGNarrative::STAGE_COUNT; ++stage)
        game.pickAndSee(stage, 3);
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), fullReward(start));
    // Remembered so that the wait below needs a spin that ends after the bonus.
    const int spinsEnded = game.tasks().count(SPIN_END);
    EXPECT_EQ(game.player().getCoins(), coins + fullReward(start));
    EXPECT_EQ(game.visit().freeSpins, freeSpins);

    // The series goes on by itself.
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SPIN_END) > spinsEnded; }, 20));
    EXPECT_TRUE(game.tasks().last(SPIN_START)["freespin"].truthy());
    EXPECT_EQ(game.visit().freeSpins, freeSpins - 1);
    game.expectServerAgrees();
}

// Leaves the game from one state after another. Each round starts a new bonus, plays up to the
// wanted state, goes to the lobby, and expects the canvas and its items to be freed.
TEST(MGNarrative, IsTornDownCleanlyInEveryState) {
    Story game(MOONLIT_MAGIC);
    for (const int state : {MGNarrative::STATE_OPENING, MGNarrative::STATE_SHOW_HUD, MGNarrative::STATE_GAME_INTRO,
                            MGNarrative::STATE_GAME_PICK, MGNarrative::STATE_GAME_RESULTS,
                            MGNarrative::STATE_GAME_CLEAN, MGNarrative::STATE_CELEBRATING, MGNarrative::STATE_ENDING}) {
        SCOPED_TRACE(state);
        // With five stages each pick wins and the game runs on to its celebration. With one stage
        // the second pick meets the stopper, which leads to the ending.
        game.fakeBonus({{"prize", 1000}, {"playablestages", state == MGNarrative::STATE_ENDING ? 1 : 5}});
        // Weak pointers, because a shared one held by the test would itself keep the canvas alive.
        const std::weak_ptr canvas = game.get("minigame/minigame");
        const std::weak_ptr item = game.item(1, 1);
        // The opening state is the one with the intro still up, so Start must not be tapped for
        // it.
        if (state != MGNarrative::STATE_OPENING)
            game.tap("PopupMGOpening/btn_start");
        int stage = 1;
        while (game.state() != state) {
            // Noted before the tap, so that a change made by the tap itself ends the wait. Waiting
            // for any change keeps the loop from passing over the wanted state.
            const int current = game.state();
            if (current == MGNarrative::STATE_GAME_PICK)
                game.tap(game.middleOf(stage++, 1));
            ASSERT_TRUE(game.waitUntil([&] { return game.state() != current; }, 10));
        }
        game.step();
        game.expectLeftCleanly(canvas);
        EXPECT_TRUE(item.expired());
        // The check has left for the lobby, so the next round needs the machine again.
        game.enterMachine(MOONLIT_MAGIC);
    }
}

} // namespace
} // namespace vespry
