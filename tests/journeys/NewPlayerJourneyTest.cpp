#include "core/definitions/DefinitionMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/popup/CPopupMng.h"
#include "services/store/LocalStore.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "support/TempDirectory.h"
#include "support/game/Balances.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/NewPlayer.h"
#include "support/game/ScratchHand.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using SlotsComponentName::POPUP_LEVEL_UP;

constexpr char MACHINE[] = "000";
/// A friend of the simulated social network who has a gift waiting for every new player, and another who has one too.
constexpr char FRIEND[] = "amara";
constexpr char OTHER_FRIEND[] = "bruno";
constexpr auto& FREE_CARD = ScratchCardDefinition::CARD_SKU_FREE;
/// Longer than any slide, fade or count of the numbers shown.
constexpr double SETTLING_SECONDS = 1.2;
constexpr double LOADING_SECONDS = 60;

/// As a player does, who waits until the button is there and nothing lies over it any more.
void tapWhenFree(GameDriver& game, const std::string& path) {
    if (!game.waitUntil([&] { return game.canTap(path); }))
        throw std::runtime_error(path + " stays covered or away");
    game.tap(path);
}

std::int64_t coinsOf(const GameDriver& game) {
    return std::llround(game.player().getCoins());
}

/// What the player owns, as the server keeps it.
struct Holdings {
    std::int64_t coins = 0;
    std::int64_t xp = 0;
    int level = 0;
    server::PowerupStock powerups;
    int freeCardIndex = 0;
    bool tutorialCompleted = false;

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << fmt::format("{} coins, {} experience, level {}, {} kinds of power-up, free card {}{}", holdings.coins,
                        holdings.xp, holdings.level, holdings.powerups.size(), holdings.freeCardIndex,
                        holdings.tutorialCompleted ? "" : ", in the tutorial");
}

Holdings onServer(const GameDriver& game) {
    const server::Player player = game.controls().player();
    return {player.coins, player.xp, player.level, player.powerups, player.freeCardIndex, player.tutorialCompleted};
}

/// Once every request is answered, the two sides agree.
void expectServerAgrees(GameDriver& game) {
    ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; })) << "requests stay under way";
    EXPECT_EQ(differencesFromServer(game), "");
    EXPECT_EQ(game.player().getXPLevel(), game.controls().player().level);
}

/// And the HUD shows the coins and the level.
void expectBothSidesAgree(GameDriver& game) {
    ASSERT_NO_FATAL_FAILURE(expectServerAgrees(game));
    EXPECT_TRUE(game.waitUntil([&] { return shownNumber(game, "hudCoinsBalance") == coinsOf(game); }))
        << "the HUD shows " << game.text("hudCoinsBalance") << " coins of " << coinsOf(game);
    EXPECT_EQ(shownNumber(game, "text_level_number"), game.player().getXPLevel());
}

int rewardOfLevel(int level) {
    return findDef<LevelDefinition>(fmt::format("level_{}", level))->getRewardCoins();
}

/// The level-up popup is open and names the level and its coins; the player skips the share.
void takeLevelUp(GameDriver& game, int level) {
    game.waitForPopup(POPUP_LEVEL_UP);
    EXPECT_EQ(game.text(std::string(POPUP_LEVEL_UP) + "/text_experience_value"), std::to_string(level));
    EXPECT_EQ(shownNumber(game, std::string(POPUP_LEVEL_UP) + "/text_win_value"), rewardOfLevel(level));
    EXPECT_EQ(game.player().getXPLevel(), level);
    game.tap(std::string(POPUP_LEVEL_UP) + "/Skip");
    game.waitUntilGone(POPUP_LEVEL_UP);
}

/// Plays one spin at the most that the level allows, with that outcome, until the reels stand.
Value spinAtMaxBet(GameDriver& game, const server::ForcedSpin& outcome) {
    game.controls().forceSpin(outcome);
    tapWhenFree(game, "btn_max_bet");
    return game.waitForTask(SPIN_END);
}

/// The lobby's lesson, the machine's, in which the scripted spins reach level 2, and the lobby's second lesson.
void playTheTutorials(GameDriver& game, NewPlayer& player) {
    ASSERT_FALSE(game.player().mTutorialComplete);
    ASSERT_TRUE(player.actUntil([&] { return game.flow().state() == SlotsFlow::STATE_GAME; })) << "stuck in the lobby";

    ASSERT_TRUE(player.actUntil([&] { return game.isShown(POPUP_LEVEL_UP); }))
        << "no level reached after " << player.circles() << " circles";
    takeLevelUp(game, 2);
    EXPECT_EQ(game.controls().player().level, 1) << "the server books the lessons only at their end";

    const auto moreMachines = [&] { return game.isShown("PopupTutorialMoreMachines"); };
    ASSERT_TRUE(player.actUntil(moreMachines)) << "stuck after " << player.circles() << " circles";
    game.waitForPopup("PopupTutorialMoreMachines");
    game.tap("PopupTutorialMoreMachines/btn_large");
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);

    game.wait(SETTLING_SECONDS);
    EXPECT_TRUE(game.isShown("finger"));
    LobbyWalk::swipeLikeTheFinger(game);
    EXPECT_TRUE(game.player().mTutorialComplete);
    EXPECT_FALSE(game.isShown("finger"));
    ASSERT_TRUE(game.waitUntil([&] { return game.controls().player().tutorialCompleted; }));
    expectBothSidesAgree(game);
    EXPECT_EQ(game.controls().player().level, 2);
}

/// Three scatters win free spins, which start once the player has taken in their popup and cost nothing.
void winFreeSpins(GameDriver& game, NewPlayer& player) {
    spinAtMaxBet(game, {.scatters = 3});
    const Holdings before = onServer(game);
    const int spinsBefore = game.tasks().count(SPIN_START);
    const int won = game.controls().player().spinState.freeSpins;
    ASSERT_GT(won, 0);
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText(fmt::format("You have won {} free spins!", won)); }));
    game.wait(SETTLING_SECONDS);
    EXPECT_EQ(game.tasks().count(SPIN_START), spinsBefore) << "a free spin began under the popup";

    game.tap("btn_large");
    const Value end = game.waitForTask(FREE_SPIN_END, LOADING_SECONDS);
    EXPECT_EQ(game.tasks().count(SPIN_START), spinsBefore + won);
    expectBothSidesAgree(game);
    const Holdings after = onServer(game);
    EXPECT_EQ(after.coins, before.coins + end["winAmount"].toInt());
    EXPECT_EQ(after.xp, before.xp) << "free spins bring no experience";
    EXPECT_EQ(game.controls().player().spinState.freeSpins, 0);
    // A win in free spins asks for a rating, under an offer to share them.
    ASSERT_TRUE(player.actUntil([] { return CPopupMng::getPopupCnt() == 0; }));
}

/// Three bonus symbols start the machine's bonus game, which the player plays by picks and whose summary shows what
/// is credited.
void playABonusGame(GameDriver& game, NewPlayer& player) {
    spinAtMaxBet(game, {.bonusSymbols = 3});
    game.waitForPopup("PopupMGOpening");
    EXPECT_GT(game.controls().player().pendingBonus, 0);
    const std::int64_t coins = coinsOf(game);
    const auto summaryShows = [&] { return game.isShown("PopupMGEnding"); };
    ASSERT_TRUE(player.actUntil(summaryShows)) << "the bonus game does not end";
    game.waitForPopup("PopupMGEnding");
    const double total = game.get<CNumberField>("PopupMGEnding/text_total_win_value")->get();

    const int ends = game.tasks().count(MINIGAME_END);
    ASSERT_TRUE(player.actUntil([&] { return game.tasks().count(MINIGAME_END) > ends; }));
    const int reward = game.tasks().last(MINIGAME_END)["reward"].toInt();
    EXPECT_GT(reward, 0);
    EXPECT_EQ(reward, total) << "the summary shows what is credited";
    EXPECT_EQ(coinsOf(game), coins + reward);
    ASSERT_TRUE(game.waitUntil([&] { return game.controls().player().pendingBonus == 0; }));
    expectBothSidesAgree(game);
}

/// The spins between level 2 and level 3 are left out: the server's experience is moved to just short of the level,
/// and the next spin reaches it. The player is paid its reward once, on both sides, and taken to the lobby's card of
/// the machine that the level unlocks.
void reachTheNextLevel(GameDriver& game) {
    const std::int64_t xp = game.controls().xpOfLevel(3) - 1;
    game.controls().editPlayer([xp](server::Player& player) { player.xp = xp; });
    const Value end = spinAtMaxBet(game, {});
    takeLevelUp(game, 3);
    expectBothSidesAgree(game);
    EXPECT_EQ(coinsOf(game), std::llround(end["finalBalance"].toNumber()) + rewardOfLevel(3));

    const std::string unlocked = rules<MachineDefinitionMng>().getDefByLevel(3)->getSku();
    game.waitForPopup(SlotsComponentName::POPUP_LEAGUE_UNLOCKED);
    game.tap(std::string(SlotsComponentName::POPUP_LEAGUE_UNLOCKED) + "/btn_large");
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
    EXPECT_EQ(LobbyWalk::selectedSku(game), unlocked);
}

/// Back in the lobby: the daily bonus, which pays what it shows, and the free scratch card, scratched by hand.
void takeTheGreetings(GameDriver& game) {
    game.waitForPopup("PopupDailyBonus");
    std::int64_t coins = coinsOf(game);
    const std::int64_t bonus = shownNumber(game, "PopupDailyBonus/text_value$3");
    EXPECT_GT(bonus, 0);
    game.tap("PopupDailyBonus/btn_large");
    game.waitUntilGone("PopupDailyBonus");
    EXPECT_EQ(coinsOf(game), coins + bonus);
    ASSERT_NO_FATAL_FAILURE(expectBothSidesAgree(game));

    const auto& popup = dynamic_cast<PopupScratchcard&>(*game.waitForPopup(SlotsComponentName::POPUP_SCRATCHCARD));
    const int cardIndex = game.controls().player().freeCardIndex;
    coins = coinsOf(game);
    const double prize = ScratchHand::shownPrize(popup.getScratchCard());
    ScratchHand(game).scratchCard(popup.getScratchCard());
    ASSERT_TRUE(popup.getScratchCard().getAllCleared());
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) > 0; }));
    EXPECT_EQ(coinsOf(game), coins + std::llround(prize));
    game.wait(ScratchHand::REVEAL_SECONDS);
    tapWhenFree(game, "btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SCRATCHCARD);
    EXPECT_EQ(game.controls().player().freeCardIndex, cardIndex + 1);
    EXPECT_EQ(game.player().getScratchcardRewardIndex(FREE_CARD), cardIndex + 1);
    expectBothSidesAgree(game);
}

/// A pack of power-ups, bought in the shop through the store's own dialog and confirmed by the server.
void buyPowerups(GameDriver& game) {
    Checkout checkout(game);
    tapWhenFree(game, "btn_shop_compact");
    game.waitForPopup(SlotsComponentName::POPUP_SHOP);
    game.tap("tab_" + std::to_string(ShopTab::POWERUPS));
    game.wait(SETTLING_SECONDS);
    const int powerups = game.player().getPowerupsTotal();
    const std::int64_t coins = coinsOf(game);
    const std::int64_t inPack = shownNumber(game, "powerup_pack_01/text_number_powerups");

    game.tap("powerup_pack_01/btn_common_m");
    checkout.acceptAtTheStore("powerup_pack_01", "text_number_powerups", "text_costs");
    checkout.waitForUnlock();
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS), 1);
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + inPack);
    EXPECT_EQ(coinsOf(game), coins) << "paid with money, not coins";
    EXPECT_EQ(checkout.store().unfinishedCount(), 0u) << "the store is told that the pack was delivered";
    tapWhenFree(game, "btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SHOP);
    expectBothSidesAgree(game);
    EXPECT_EQ(shownNumber(game, "hudPowerupsBalance"), powerups + inPack);
}

/// The friend's gift in the inbox is taken, and a gift is sent back to the friend through the network's dialog.
void takeAndReturnAGift(GameDriver& game) {
    const std::string gift = fmt::format("gift_{}/", FRIEND);
    tapWhenFree(game, "btn_social");
    game.waitForPopup(SlotsComponentName::POPUP_SOCIAL);
    game.wait(SETTLING_SECONDS);
    const std::int64_t coins = coinsOf(game);
    game.tap(gift + "btn_accept");
    game.wait(SETTLING_SECONDS);
    EXPECT_THAT(game.text(gift + "text_info"),
                testing::MatchesRegex("You have received [0-9]{1,3}(,[0-9]{3})* coins!"));
    EXPECT_GT(coinsOf(game), coins);
    EXPECT_EQ(coinsOf(game), coins + shownNumber(game, gift + "text_info"));
    expectServerAgrees(game);

    const std::size_t sent = game.network().requestsTo("api/gift/send").size();
    game.tap(gift + "btn_accept");
    game.waitFor("ServiceDialog");
    game.wait(SETTLING_SECONDS);
    EXPECT_TRUE(game.isShown(fmt::format("ServiceDialog/person_{}", FRIEND)));
    game.tap("ServiceDialog/btn_accept");
    game.waitUntilGone("ServiceDialog");
    ASSERT_TRUE(game.waitUntil([&] { return game.network().requestsTo("api/gift/send").size() > sent; }));
    tapWhenFree(game, "btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SOCIAL);
    expectBothSidesAgree(game);
}

/// After the restart: the inbox holds the other friend's gift but not the one taken, and the friend who was sent a
/// gift is not offered another yet.
void expectTheGiftsKept(GameDriver& game) {
    tapWhenFree(game, "btn_social");
    game.waitForPopup(SlotsComponentName::POPUP_SOCIAL);
    game.wait(SETTLING_SECONDS);
    EXPECT_FALSE(game.isShown(fmt::format("gift_{}", FRIEND)));
    EXPECT_TRUE(game.isShown(fmt::format("gift_{}", OTHER_FRIEND)));

    game.tap("tab_" + std::to_string(SocialTab::GIFTS));
    game.wait(SETTLING_SECONDS);
    game.tap("slot_0/btn_common");
    game.waitFor("ServiceDialog");
    game.wait(SETTLING_SECONDS);
    EXPECT_FALSE(game.isShown(fmt::format("ServiceDialog/person_{}", FRIEND)));
    EXPECT_TRUE(game.isShown(fmt::format("ServiceDialog/person_{}", OTHER_FRIEND)));
    game.tap("ServiceDialog/btn_cancel");
    game.waitUntilGone("ServiceDialog");
    tapWhenFree(game, "btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SOCIAL);
}

// A new player on an empty device, logged in through the simulated social network, goes through both tutorials and
// a level-up, free spins, a bonus game, the lobby's greetings with the free scratch card, a purchase and a friend's
// gift, by touch, against the game's own server. Then the game is killed, with nothing saved on the way out, and
// started again on the same device and server storage: the player is where they were.
TEST(NewPlayerJourney, FromAnEmptyDeviceThroughTheWholeGameAndBackAfterARestart) {
    const TempDirectory device;
    GameOptions options{.dataDir = device.path(), .firstTime = true};
    Holdings before;
    {
        GameDriver game(options);
        LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
        EXPECT_EQ(onServer(game).tutorialCompleted, false);
        NewPlayer player(game);
        ASSERT_NO_FATAL_FAILURE(playTheTutorials(game, player));
        LobbyWalk::play(game, MACHINE);
        ASSERT_NO_FATAL_FAILURE(winFreeSpins(game, player));
        ASSERT_NO_FATAL_FAILURE(playABonusGame(game, player));
        ASSERT_NO_FATAL_FAILURE(reachTheNextLevel(game));
        ASSERT_NO_FATAL_FAILURE(takeTheGreetings(game));
        ASSERT_NO_FATAL_FAILURE(buyPowerups(game));
        ASSERT_NO_FATAL_FAILURE(takeAndReturnAGift(game));
        before = onServer(game);
        options.wallMs = game.clock().wallMs();
    }

    GameDriver again(options);
    LobbyWalk::logIn(again, LobbyWalk::Account::SOCIAL);
    again.wait(SETTLING_SECONDS);
    EXPECT_EQ(onServer(again), before);
    EXPECT_EQ(coinsOf(again), before.coins);
    ASSERT_NO_FATAL_FAILURE(expectBothSidesAgree(again));
    EXPECT_TRUE(again.player().mTutorialComplete);
    EXPECT_FALSE(again.isShown("finger"));
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0) << "neither the daily bonus nor the free card comes again";
    EXPECT_EQ(again.player().getScratchcardRewardIndex(FREE_CARD), before.freeCardIndex);
    EXPECT_EQ(shownNumber(again, "hudPowerupsBalance"), again.player().getPowerupsTotal());
    ASSERT_NO_FATAL_FAILURE(expectTheGiftsKept(again));

    LobbyWalk::play(again, MACHINE);
    again.wait(SETTLING_SECONDS);
    EXPECT_FALSE(again.isShown("tutorial_circle"));
    EXPECT_TRUE(again.canTap("btn_max_bet"));
    EXPECT_EQ(onServer(again), before);
}

} // namespace
} // namespace vespry
