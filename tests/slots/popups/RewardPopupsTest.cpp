/*
 * Covers the popups for a new level, an unlocked machine, a hot jackpot, a rating and the merging
 * of accounts, from their opening to the effect of their buttons. LobbyPopups brings a game to a
 * quiet lobby with an empty task record, so the counts in a test start from zero. Some popups are
 * requested by sending the task that the game itself reacts to, others are built and queued by
 * hand. What a button did is then read from the recorded tasks, the lobby's selected machine or
 * the addresses opened on the desktop.
 */
#include "PopupGame.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/popups/notices/PopupHotJackpot.h"
#include "slots/popups/notices/PopupRateUs.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

class LobbyPopups : public PopupGame {
public:
    // The greetings are skipped, as they would lie in the queue before the popup under test. The
    // record is cleared last, after the wait, so that tasks from the login are not counted.
    explicit LobbyPopups(LobbyWalk::Account account = LobbyWalk::Account::GUEST)
        : PopupGame(LobbyWalk::skippingGreetings({.level = 2})) {
        LobbyWalk::logIn(*this, account);
        wait(1);
        tasks().clear();
    }

    // Counts the popups of this name, where isShown() merely answers yes or no; the merge test
    // needs the number.
    std::size_t shown(std::string_view popup) const { return findAll(popup).size(); }
};

TEST(LevelUpPopup, OffersShareOnlyToASocialPlayerAndShareTellsTheNetwork) {
    {
        // The guest's game ends with this block, before the social player's game is built.
        LobbyPopups game;
        game.send(PROFILE_XP_LEVEL_UP);
        game.awaitOpen(SlotsComponentName::POPUP_LEVEL_UP);
        EXPECT_FALSE(game.isShown("Share"));
        // "Skip" is the name the button is found by; for a guest it carries the label
        // "Excellent!".
        EXPECT_EQ(game.text("Skip"), "Excellent!");
        game.tapAndSettle("Skip");
        EXPECT_EQ(game.shown(SlotsComponentName::POPUP_LEVEL_UP), 0u);
        EXPECT_EQ(game.tasks().count(FEED_PUBLISH), 0);
    }
    LobbyPopups game(LobbyWalk::Account::SOCIAL);
    game.send(PROFILE_XP_LEVEL_UP);
    game.awaitOpen(SlotsComponentName::POPUP_LEVEL_UP);
    game.tapAndSettle("Share");
    EXPECT_EQ(game.shown(SlotsComponentName::POPUP_LEVEL_UP), 0u);
    const Value post = game.tasks().last(FEED_PUBLISH);
    EXPECT_EQ(post["feedSKU"], "levelUp");
    // The caption must hold the player's short name, and the next check makes sure that no
    // placeholder is left beside it.
    EXPECT_THAT(post["caption"].toText(), testing::HasSubstr(game.player().getPlayerNameShort()));
    EXPECT_THAT(post["caption"].toText(), testing::Not(testing::ContainsRegex("%[U0-9]")));
}

TEST(MachineUnlockedPopup, GoForItTurnsTheLobbyToTheMachineAndSkipStaysPut) {
    LobbyPopups game;
    // Kept for the last check: had the lobby stood on "003" from the start, finding it there in
    // the end would prove nothing.
    const std::string before = LobbyWalk::selectedSku(game);
    // "004" is skipped and "003" accepted. The record is not cleared between the two rounds, so
    // the single task counted below shows that skipping sent none.
    for (const char* sku : {"004", "003"}) {
        game.player().setLobbySelectedMachine(findDef<MachineDefinition>(sku));
        game.send(PROFILE_MACHINE_UNLOCKED);
        game.awaitOpen(SlotsComponentName::POPUP_LEAGUE_UNLOCKED);
        game.tapAndSettle(sku == std::string("004") ? "btn_large_skip" : "btn_large");
        EXPECT_EQ(game.shown(SlotsComponentName::POPUP_LEAGUE_UNLOCKED), 0u);
    }
    EXPECT_EQ(game.tasks().count(FLOW_GO_TO_MACHINE), 1);
    EXPECT_EQ(game.tasks().last(FLOW_GO_TO_MACHINE)["sku"], "003");
    // The lobby needs time to turn to the machine after the popup has closed.
    game.wait(2);
    EXPECT_EQ(LobbyWalk::selectedSku(game), "003");
    EXPECT_NE(before, "003");
}

TEST(HotJackpotPopup, AllRightTurnsTheLobbyToTheHotMachine) {
    LobbyPopups game;
    // The amount is passed as a plain number; the popup itself has to group the digits, giving
    // "12,847,500".
    const auto popup = create<PopupHotJackpot>("005", 12'847'500);
    popup->setMessageCenter(&game.messageCenter());
    popup->build();
    game.open(popup);
    EXPECT_TRUE(game.showsText("12,847,500"));
    game.tapAndSettle("btn_large");
    EXPECT_FALSE(popup->isOpen());
    game.wait(2);
    EXPECT_EQ(LobbyWalk::selectedSku(game), "005");
}

TEST(RateUsPopup, IWillOpensTheReviewPageEachTimeAndStaysOpen) {
    LobbyPopups game;
    const auto popup = create<PopupRateUs>();
    popup->setMessageCenter(&game.messageCenter());
    popup->build();
    game.open(popup);
    // The second tap shows that the button still works after the first one; each tap must add an
    // address of its own.
    game.tapAndSettle("btn_large");
    game.tapAndSettle("btn_large");
    EXPECT_TRUE(popup->isOpen());
    // Has to stop the test on failure, because the next line reads the first address by index.
    ASSERT_EQ(game.desktop().openedAddresses.size(), 2u);
    // The pattern must match the whole address, and its ending demands an id that is not empty.
    EXPECT_THAT(game.desktop().openedAddresses[0], testing::MatchesRegex("https://.*viewContentsUserReviews.*id=.+"));
    game.tapAndSettle("btn_close");
    EXPECT_FALSE(popup->isOpen());
}

TEST(MergePopup, EachRequestGetsItsOwnPopupAndEachChoiceNamesItsPlatform) {
    LobbyPopups game;
    // The first account owns 2 + 1 = 3 powerups of two kinds. The second one has coins and nothing
    // else, so its other two figures must appear as dashes.
    const ValueList accounts{
        ValueMap{{"coins", 1234567}, {"powUps", ValueMap{{"powerup_01", 2}, {"powerup_03", 1}}}, {"exp", 45000}},
        ValueMap{{"coins", 800}}};
    game.send(SERVER_MERGE_ACCOUNTS_REQUEST, {{"accounts", accounts}});
    for (int i = 0; i < 2; ++i)
        game.send(SERVER_MERGE_ACCOUNTS_REQUEST, {{"accounts", ValueList{}}});
    // Leaves time for three opening effects, 3 * 0.7 = 2.1 seconds.
    game.wait(3 * PopupGame::EFFECT_SECONDS);
    EXPECT_EQ(game.shown("PopupMergeAccounts"), 3u);
    // The first request's popup lies lowest, under the two without figures.
    const auto figures = [&](const std::string& suffix) {
        const auto popup = std::dynamic_pointer_cast<Sprite>(game.findAll("PopupMergeAccounts").back());
        std::vector<std::string> shown;
        for (const char* figure : {"text_coins", "text_powerup", "text_experience"})
            shown.push_back(popup->findByName<TextField>(figure + suffix)->text());
        return shown;
    };
    EXPECT_THAT(figures(""), testing::ElementsAre("1,234,567", "3", "45,000"));
    EXPECT_THAT(figures("_01"), testing::ElementsAre("800", "-", "-"));
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains(testing::HasSubstr("popup"))));

    // Answers with the platform if exactly one confirmation was sent, and otherwise with their
    // number as text, so that a failure tells what happened instead. Clearing the record first
    // keeps the choices apart.
    const auto choose = [&](const std::string& button) {
        game.tasks().clear();
        game.tapAndSettle("PopupMergeAccounts/" + button);
        const int confirmations = game.tasks().count(SERVER_MERGE_ACCOUNTS_CONFIRM);
        return confirmations == 1 ? game.tasks().last(SERVER_MERGE_ACCOUNTS_CONFIRM)["platform"].toText()
                                  : std::to_string(confirmations) + " confirmations";
    };
    // Each choice closes one popup, taking the number from 3 to 0. Going back closes its popup as
    // well, but confirms nothing.
    EXPECT_EQ(choose("btn_common_l"), "ios");
    EXPECT_EQ(game.shown("PopupMergeAccounts"), 2u);
    EXPECT_EQ(choose("btn_fb_connect"), "facebook");
    EXPECT_EQ(choose("btn_back"), "0 confirmations");
    EXPECT_EQ(game.shown("PopupMergeAccounts"), 0u);
}

} // namespace
} // namespace vespry
