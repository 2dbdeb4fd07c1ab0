/*
 * Plays the whac-a-mole bonus on three machines by tapping targets as they come out, and checks
 * prizes, coins, layering and timing. Whack finds the hole whose target can be hit, taps it and
 * reads the win, so most tests are a series of hits followed by the summary. One missed target
 * ends a game, which several tests use as the quick way out. Other tests cover skipping, a machine
 * without the layout, free spins and leaving in the middle of play.
 */
#include "slots/minigames/whacamole/MGWhacAMole.h"

#include "base/Numbers.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/BonusGame.h"
#include "slots/minigames/whacamole/MGWhacAMoleItem.h"
#include "slots/minigames/whacamole/MGWhacAMoleStage.h"
#include "slots/minigames/whacamole/MGWhacAMoleWeapon.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/common.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using Item = MGWhacAMoleItem;
using Stage = MGWhacAMoleStage;

constexpr auto SUNSET_SAFARI = "007";
constexpr auto JADE_DRAGON = "003";
constexpr auto DUSTY_GULCH = "005";

/// What the 24 hits of a game pay, in the order they come.
std::vector<int> hitsOfAGame(const MGWhacAMole::Prizes& prizes) {
    // Repeats each stage's prize once for each of its targets, stage after stage, which gives one
    // entry a hit.
    std::vector<int> paid;
    for (int stage = 0; stage < Stage::STAGE_COUNT; ++stage)
        paid.insert(paid.end(), Stage::DEF_ITEMS_PER_STAGE[stage], prizes.hitPrize[stage]);
    // The last hit pays its own amount, as it takes up what rounding left over. For 1000 the final
    // stage has eight hits of 58 and one of 60, 524 together, and the first fifteen hits pay the
    // other 476.
    paid.back() = prizes.lastHit;
    return paid;
}

TEST(MGWhacAMole, SplitsThePrizeSoThatAllHitsPayItRoundedDown) {
    struct Case {
        double base;
        std::array<int, 4> hitPrize;
        int lastHit;
    };
    // An infinite or undefined base must pay nothing at all, instead of being turned into a
    // meaningless whole number.
    const double notFinite = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{1000, {14, 28, 42, 58}, 60}, Case{10, {0, 0, 0, 1}, 2}, Case{10.5, {0, 0, 0, 1}, 2},
                          Case{10000, {143, 285, 428, 572}, 574}, Case{notFinite, {0, 0, 0, 0}, 0},
                          Case{std::nan(""), {0, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(c.base);
        const auto prizes = MGWhacAMole::splitPrize(c.base);
        EXPECT_EQ(prizes.hitPrize, c.hitPrize);
        EXPECT_EQ(prizes.lastHit, c.lastHit);
    }
    // Includes bases smaller than the number of hits, where many hits pay 0 but the sum must still
    // be exact: 23.9 pays 23.
    for (const double base : {0.0, 1.0, 23.9, 24.0, 333.33, 98765.4, 1e7}) {
        const auto paid = hitsOfAGame(MGWhacAMole::splitPrize(base));
        EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), 0), std::floor(base)) << base;
    }
}

TEST(MGWhacAMoleStage, CountsItsTargetsByStageAndInAll) {
    // Without a stage the count runs over the whole game.
    EXPECT_EQ(Stage::getNumItems(), 24);
    EXPECT_EQ(Stage::getNumItems(Stage::STAGE_1), 3);
    EXPECT_EQ(Stage::getNumItems(Stage::STAGE_4), 9);
}

/// A machine with a whac-a-mole game, and a finger that finds the target that is out.
class Whack : public BonusGame {
public:
    // Dusty Gulch also wants neighbours.
    explicit Whack(std::string_view sku)
        : BonusGame(sku, {.level = 30, .editPlayer = [](server::Player& player) {
                              // The level alone doesn't open this machine, so it is entered as
                              // unlocked in the server's record of the player.
                              player.earlyUnlockedMachines.emplace_back(DUSTY_GULCH);
                          }}) {}

    // Casting to a reference throws when the current bonus is another game, so a test fails here
    // and not on a null pointer later.
    MGWhacAMole& game() const { return dynamic_cast<MGWhacAMole&>(minigame()); }
    /// The hole whose target can be hit now, if any.
    std::shared_ptr<Item> hittable() const {
        // Returns the first such hole in index order, and null between two targets, so callers
        // wait until there is one.
        for (const auto& item : game().stage().items()) {
            if (item->getState() == Item::STATE_TARGET_VULNERABLE)
                return item;
        }
        return nullptr;
    }
    /// High on the target, well clear of its cover.
    Point placeOf(const Item& item) const {
        // A quarter of the way down from the top: a target at y = 100 that is 80 high is tapped at
        // 120. Lower down, the cover it rises from could lie over it.
        const Rect bounds = item.getTargetDO()->boundsIn(nullptr);
        return {bounds.center().x, bounds.y + bounds.height / 4};
    }
    /// Waits for the next target to come out and taps it `taps` times.
    std::shared_ptr<Item> hitNext(int taps = 1) {
        // Throws because the ASSERT macros can only be used in functions that return nothing, and
        // this one returns the hole.
        if (!waitUntil([&] { return hittable() != nullptr; }, 10))
            throw std::runtime_error("No target came out");
        const auto item = hittable();
        // The place is worked out anew for each tap, since the target may have moved. The counter
        // hides the method of the same name, hence the `this->`.
        for (int tap = 0; tap < taps; ++tap)
            this->tap(placeOf(*item));
        return item;
    }
    /// The sounds of the weapon striking.
    long strikes() {
        // Counts over all sounds recorded so far, so the number is that of the whole test and not
        // of the current game.
        return std::ranges::count(sounds(CNotificationTask::PLAY_SFX), std::string(SlotsSoundList::FX_MINIGAME_GOOD));
    }
    /// The counter while the game runs, and the summary's afterwards.
    double win() const {
        // The summary goes first: once it is open, its text is the one that counts.
        std::string shown =
            text(isShown("PopupMGEnding") ? "PopupMGEnding/text_win_value" : "minigame_hud/text_win_value");
        // std::stod stops at a comma and would read "1,250" as 1.
        std::erase(shown, ',');
        return std::stod(shown);
    }
};

// The parameter is the machine's number.
class WhacAMoleMachine : public testing::TestWithParam<const char*> {};

// One machine plays a game with all targets hit, one with the first target missed and one that is
// skipped. What the first leaves behind would show in the later ones.
TEST_P(WhacAMoleMachine, CreditsTheFullGameAMissAndSkipAsTheServerDoes) {
    Whack game(GetParam());
    const auto shoot = [&](std::string_view name) {
        game.saveScreenshot(fmt::format("whacamole_{}_{}", GetParam(), name));
    };
    Value start = game.winBonus({.bonusSymbols = 5});
    shoot("intro");
    double coins = game.player().getCoins();
    const double multiplier = start["bonus"].toNumber();
    // The hits share the prize without the multiplier, which is applied to the total only when the
    // game is settled.
    const auto prizes = MGWhacAMole::splitPrize(start["prize"].toNumber() * start["bet"].toNumber() / multiplier);
    game.startPlaying();
    game.reach(MGWhacAMole::STATE_STAGE_START);
    // The text appears a frame after the game asks for it, so checking at once would find nothing.
    game.step(2);
    EXPECT_EQ(game.get<TextField>("text_info")->text(), "Round 1");
    // One miss would end the game, so the loop only gets through if each of the 24 targets is hit
    // in time.
    for (int hit = 0; hit < Stage::getNumItems(); ++hit) {
        const auto item = game.hitNext();
        if (hit == 0) {
            // Stage 1 plays the first three holes only.
            for (const auto& other : game.game().stage().items())
                EXPECT_EQ(other->getCoverDO()->visible(), other->getIndex() < 3) << other->getIndex();
        }
        if (hit == 15) {
            game.wait(0.08);
            shoot("stage_3");
        }
    }
    game.waitForSummary();
    // The hits add up to the base rounded down, whatever the rounding within the stages.
    EXPECT_EQ(game.win(), std::floor(start["prize"].toNumber() * start["bet"].toNumber() / multiplier));
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_SUCCESS);
    EXPECT_EQ(game.strikes(), Stage::getNumItems());
    shoot("summary");
    // Worked out while the summary is still open, because the win is read from its text.
    const int reward = toInt(game.win() * multiplier);
    const Value end = game.closeSummary();
    EXPECT_EQ(end["reward"].toInt(), reward);
    EXPECT_TRUE(end["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins + reward);
    game.expectServerAgrees();
    // The split worked out by the test must agree with the one the running game used.
    EXPECT_EQ(prizes.lastHit, hitsOfAGame(game.game().prizes()).back());
    game.wait(2);

    // The second game starts clean, and the first target that is left alone ends it with nothing.
    start = game.winBonus({.bonusSymbols = 3});
    coins = game.player().getCoins();
    game.startPlaying();
    game.reach(MGWhacAMole::STATE_STAGE_RUN);
    // The counter must not carry over the win of the first game.
    EXPECT_EQ(game.win(), 0);
    EXPECT_EQ(game.get("area_progress_bg")->width(), game.get("area_progress")->width());
    // Nothing is tapped from here on, so the first target goes back by itself and the game ends in
    // stage 1.
    game.waitForSummary();
    EXPECT_EQ(game.game().stage().getStage(), Stage::STAGE_1);
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_END);
    shoot("missed");
    const Value missed = game.closeSummary();
    // A game lost without a hit pays nothing but still counts as completed, unlike the skipped one
    // below.
    EXPECT_EQ(missed["reward"].toInt(), 0);
    EXPECT_TRUE(missed["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins);
    game.expectServerAgrees();
    game.wait(2);

    start = game.winBonus();
    coins = game.player().getCoins();
    EXPECT_FALSE(game.skipGame()["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins + start["skip_amount"].toInt());
    game.expectServerAgrees();
    game.wait(2);
    // One end message for each of the three games.
    EXPECT_EQ(game.tasks().count(MINIGAME_END), 3);
    EXPECT_FALSE(game.isShown("minigame_hud") || game.isShown("backdrop") || game.isShown("target_1"));
    game.spin({});
}

INSTANTIATE_TEST_SUITE_P(ThreeSkins, WhacAMoleMachine, testing::Values(SUNSET_SAFARI, JADE_DRAGON, DUSTY_GULCH));

// As on the browser's winter machine, which has no pictures for its game.
TEST(MGWhacAMole, AMachineWithoutItsLayoutSettlesTheBonusAsSkipped) {
    // This machine's own kind of bonus is replaced by whac-a-mole before it is entered, which
    // gives a game whose pictures the machine doesn't have.
    BonusGame game("000", {.prepare = [](GameDriver&) {
                       auto& games = Factories::getInstance().minigames;
                       const ComponentFactory whacAMole = games["whacamole"];
                       games["narrative"] = whacAMole;
                   }});
    game.spin({.bonusSymbols = 3});
    // Taken after the spin, so its bet and win don't enter into the comparison.
    const double coins = game.player().getCoins();
    const Value end = game.waitForTask(MINIGAME_END);
    // The start is looked up in the recorded messages, as the bonus settles without the test
    // having started it.
    const Value start = game.tasks().last(MINIGAME_START);
    EXPECT_EQ(end["reward"].toInt(), start["skip_amount"].toInt());
    EXPECT_FALSE(end["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins + start["skip_amount"].toInt());
    game.expectServerAgrees();
    game.wait(2);
    // The opening popup must not be left over the reels, and the spin below shows that they still
    // turn.
    EXPECT_FALSE(game.isShown("PopupMGOpening"));
    EXPECT_TRUE(game.isShown("MACHINE"));
    game.spin({});
}

TEST(MGWhacAMole, PaysEachTargetOnceHoweverOftenItIsTapped) {
    Whack game(DUSTY_GULCH);
    game.fakeBonus({{"prize", 1000}, {"bet", 1}, {"bonus", 1}});
    game.startPlaying();
    // Five taps in a row on one target. The first changes its state, so the others find nothing to
    // hit.
    const auto first = game.hitNext(5);
    EXPECT_NE(first->getState(), Item::STATE_TARGET_VULNERABLE);
    game.wait(0.5);
    // A touch that begins on a target going back, or on a hole that takes no part, does nothing.
    game.tap(game.placeOf(*first));
    // The last hole has no part in stage 1, so its place is only background to a tap.
    game.tap(game.placeOf(*game.game().stage().items().back()));
    EXPECT_EQ(first->getResult(), Item::RESULT_SUCCESS);
    // Still one strike after seven taps.
    EXPECT_EQ(game.strikes(), 1);

    // Pressed while it is out, released once its time has run out: missed.
    ASSERT_TRUE(game.waitUntil([&] { return game.hittable() != nullptr; }, 5));
    const auto second = game.hittable();
    // Press and release are split to let the target's time run out between them. The state at the
    // release decides, so a finger held down can't save a target.
    game.press(game.placeOf(*second));
    ASSERT_TRUE(game.waitUntil([&] { return second->getState() == Item::STATE_TARGET_OUT; }, 5));
    game.release();
    EXPECT_EQ(second->getResult(), Item::RESULT_FAILURE);
    game.waitForSummary();
    // The miss ends the game but takes nothing back: the one hit of stage 1 is paid, 14 out of
    // 1000.
    EXPECT_EQ(game.win(), MGWhacAMole::splitPrize(1000).hitPrize[0]);
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), MGWhacAMole::splitPrize(1000).hitPrize[0]);
}

// Hits that pay nothing still count as hits, so three of them lead on to stage 2 while the win
// stays at 0. The popup's symbols don't follow the multiplier down to none.
TEST(MGWhacAMole, AMultiplierOfZeroPaysNothingAndThePopupShowsThreeSymbols) {
    Whack game(SUNSET_SAFARI);
    game.fakeBonus({{"prize", 150}, {"bet", 20}, {"bonus", 0}});
    game.startPlaying();
    for (int hit = 0; hit < Stage::getNumItems(Stage::STAGE_1); ++hit)
        game.hitNext();
    game.reach(MGWhacAMole::STATE_STAGE_START);
    EXPECT_EQ(game.win(), 0);
    EXPECT_EQ(game.game().stage().getStage(), Stage::STAGE_2);
    game.waitForSummary();
    EXPECT_EQ(game.findAll("PopupMGEnding/icon_bonus").size(), 3U);
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), 0);
}

TEST(MGWhacAMoleStage, GivesEveryHoleItsOwnCoverAndStacksThemAsTheLayoutDoes) {
    Whack game(JADE_DRAGON);
    const auto& items = game.game().stage().items();
    // A set drops duplicates, so it ends up as large as the list of holes only if no two share a
    // cover.
    std::set<const DisplayObject*> covers;
    for (const auto& item : items) {
        // An assertion that stops the test, since the lines below use the cover.
        ASSERT_NE(item->getCoverDO(), nullptr);
        covers.insert(item->getCoverDO().get());
        // Child indexes can only be compared within one parent, so target and cover must share it.
        EXPECT_EQ(item->getCoverDO()->parent(), item->getTargetDO()->parent());
        // Each target rises from behind its own cover.
        const Sprite& canvas = *item->getTargetDO()->parent();
        // Children with a higher index are drawn later, so the cover hides the target until it has
        // risen.
        EXPECT_LT(canvas.childIndex(item->getTargetDO()), canvas.childIndex(item->getCoverDO()));
    }
    EXPECT_EQ(covers.size(), items.size());
    const Sprite& canvas = *items.front()->getCoverDO()->parent();
    // The last child is drawn over all others, so the weapon strikes in front of targets and
    // covers.
    EXPECT_EQ(canvas.childAt(canvas.numChildren() - 1)->name(), MGWhacAMoleWeapon::RESOURCE_WEAPON);
    // The back row lies below the front row.
    EXPECT_LT(canvas.childIndex(items[3]->getCoverDO()), canvas.childIndex(items[0]->getTargetDO()));
    EXPECT_LT(canvas.childIndex(items[0]->getCoverDO()), canvas.childIndex(items[5]->getTargetDO()));
    // A negative scale is how the mirrored piece is stored. The hole must keep it and not put it
    // back to a positive one.
    EXPECT_LT(items[8]->getCoverDO()->scaleX(), 0) << "the mirrored lantern";
}

TEST(MGWhacAMole, IsTornDownCleanlyInEveryState) {
    Whack game(SUNSET_SAFARI);
    for (const int state : {MGWhacAMole::STATE_START_POPUP, MGWhacAMole::STATE_FADE_IN, MGWhacAMole::STATE_STAGE_START,
                            MGWhacAMole::STATE_STAGE_RUN, MGWhacAMole::STATE_END_POPUP}) {
        SCOPED_TRACE(state);
        game.fakeBonus({{"prize", 1000}});
        // Held weakly, so that the test itself doesn't keep the canvas alive after the machine is
        // left.
        const std::weak_ptr canvas = game.get("minigame/minigame");
        if (state != MGWhacAMole::STATE_START_POPUP)
            game.tap("PopupMGOpening/btn_start");
        game.reach(state);
        if (state == MGWhacAMole::STATE_STAGE_RUN) {
            // Leaves the machine three frames after a hit, while the strike is still under way.
            game.hitNext();
            game.step(3);
        }
        game.expectLeftCleanly(canvas);
        // The check has left the machine, so it is entered again for the next state.
        game.enterMachine(SUNSET_SAFARI);
    }
}

TEST(MGWhacAMole, ABonusDuringFreeSpinsLosesNeither) {
    Whack game(JADE_DRAGON);
    // Three scatters win the free spins. The bonus is then won on one of them, which is why one
    // fewer is left after it.
    game.spin({.scatters = 3});
    const int freeSpins = game.visit().freeSpins;
    ASSERT_GT(freeSpins, 0);
    game.winBonus({.bonusSymbols = 3});
    const double coins = game.player().getCoins();
    game.startPlaying();
    game.hitNext();
    const Value end = game.closeSummary();
    EXPECT_EQ(game.player().getCoins(), coins + end["reward"].toInt());
    game.expectServerAgrees();
    // The game itself uses up no free spin, only the one that won it did.
    EXPECT_EQ(game.visit().freeSpins, freeSpins - 1);
    // The free spins go on by themselves once the reels are back.
    ASSERT_TRUE(game.waitUntil([&] { return game.visit().freeSpins == freeSpins - 2; }, 20));
    game.waitForSpinEnd();
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
}

// What the player sees, frame by frame: the countdown's beat, and each phase of a target's turn.
TEST(MGWhacAMole, KeepsTheBeatOfTheCountdownAndTheTimesOfEachTurn) {
    // The machines have weapons of their own, so the length of the strike is read from the weapon
    // and not fixed here.
    for (const char* sku : {SUNSET_SAFARI, DUSTY_GULCH}) {
        SCOPED_TRACE(sku);
        Whack game(sku);
        // When each hole was first seen in each state, and when each text of the countdown first showed.
        std::map<std::pair<int, int>, std::int64_t> entered;
        std::map<std::string, std::int64_t> shown;
        // Runs after each frame. try_emplace keeps the first time seen and ignores later frames,
        // so the maps hold when a state or text began and not when it was last there.
        game.stepped.connect(game.lifetime(), [&](double) {
            const std::int64_t now = game.clock().nowMs();
            for (const auto& item : game.game().stage().items())
                entered.try_emplace({item->getIndex(), item->getState()}, now);
            if (const auto text = game.find("text_info"))
                shown.try_emplace(std::static_pointer_cast<TextField>(text)->text(), now);
        });
        game.fakeBonus({{"prize", 1000}});
        game.startPlaying();
        const auto hit = game.hitNext();
        // Waits for the second target but leaves it alone. One hit and one miss give a full
        // example of each kind of turn.
        ASSERT_TRUE(game.waitUntil([&] { return game.hittable() != nullptr; }, 5));
        const auto missed = game.hittable();
        game.waitForSummary();

        // About 16.7 ms. States are only looked at once a frame, so a measured time can be off by
        // that much.
        constexpr double FRAME_MS = 1000.0 / 60;
        // Throws if the hole was never seen in the state, so a skipped phase fails the test
        // instead of passing as time 0.
        const auto at = [&](const Item& item, int state) { return entered.at({item.getIndex(), state}); };
        const auto expectLasts = [&](double ms, std::int64_t from, std::int64_t to, std::string_view what) {
            EXPECT_NEAR(static_cast<double>(to - from), ms, FRAME_MS) << what;
        };
        // The stage starts where the covers come up; a text shows from the frame after it is asked for.
        const std::int64_t start = at(*hit, Item::STATE_WAITING);
        const std::string go = CTextMng::getInstance().getText(TextIDs::TID_GEN_MINIGAME_GO_TITLE);
        // The "3" is due after one tick and the go after four, each with one frame added for the
        // text to appear.
        int tick = 0;
        for (const std::string& count : {std::string("3"), std::string("2"), std::string("1"), go})
            expectLasts(++tick * Stage::TICK_MS + FRAME_MS, start, shown.at(count), count);
        expectLasts(Stage::COUNTDOWN_MS, start, at(*hit, Item::STATE_TARGET_IN), "the first target pops with the go");

        expectLasts(Item::TARGET_IN_DURATION * 1000, at(*hit, Item::STATE_TARGET_IN),
                    at(*hit, Item::STATE_TARGET_VULNERABLE), "popping");
        // The tap comes at the start of its frame, and the strike and the hit time both count that frame.
        const auto tapped = at(*hit, Item::STATE_TARGET_HIT) - static_cast<std::int64_t>(FRAME_MS);
        expectLasts(game.game().stage().weapon()->getAnimDuration() * 1000, tapped, at(*hit, Item::STATE_TARGET_OUT),
                    "the strike");
        // Compared exactly, as both changes must fall in the same frame.
        EXPECT_EQ(at(*missed, Item::STATE_TARGET_IN), at(*hit, Item::STATE_TARGET_OUT)) << "the next pops at once";
        // The target first waits and then sinks, and this state covers both.
        expectLasts((Item::TARGET_OUT_DELAY + Item::TARGET_OUT_DURATION) * 1000, at(*hit, Item::STATE_TARGET_OUT),
                    at(*hit, Item::STATE_FINISHED), "going back");
        // Left alone, the target can be hit for the whole of its stage's delay and not longer.
        expectLasts(Stage::DEF_ITEM_DELAY[Stage::STAGE_1] * 1000, at(*missed, Item::STATE_TARGET_VULNERABLE),
                    at(*missed, Item::STATE_TARGET_OUT), "hittable");
    }
}

} // namespace
} // namespace vespry
