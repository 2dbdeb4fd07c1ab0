/*
 * Runs the whole game against its server and plays the free scratch card that comes up after
 * login. The tests set up a player through freeCardDue, open the popup through awaitCard, then
 * scratch, tap or send raw pointer events. Outcomes are read from three sides: the popup's own
 * state, the counts of notification tasks such as consume and skip requests, and the player as the
 * server holds it. Task counts add up over the life of one game, so a test either starts from zero
 * or takes a count beforehand and compares the difference.
 */
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "ScratchGame.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/SettingsDef.h"
#include "slots/shop/scratchcards/ScratchCardTutorial.h"
#include "support/SystemEvents.h"
#include "support/TempDirectory.h"
#include "support/WindowEdges.h"
#include "support/game/LobbyWalk.h"
#include "texts/common.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto& FREE_CARD = ScratchCardDefinition::CARD_SKU_FREE;

// Clearing the time the card was last taken makes it due at login. The flag decides whether the
// popup opens with its how-to: false gives a tutorial object, true leaves getTutorial() null. It
// is captured by value because the returned edit runs after this call has ended.
server::Controls::PlayerEdit freeCardDue(bool seenHowTo) {
    return [seenHowTo](server::Player& player) {
        player.freeCardTakenAt.reset();
        player.scratchCardTutorialShown = seenHowTo;
    };
}

/// The lobby's free card, in the whole game with its server.
class FreeScratchcard : public testing::Test {
protected:
    PopupScratchcard& awaitCard(ScratchGame& game) {
        LobbyWalk::logIn(game);
        game.waitFor(SlotsComponentName::POPUP_SCRATCHCARD);
        // The component can be found before its opening effect is over, so the effect gets its
        // time before a test touches the card.
        game.wait(ScratchGame::EFFECT_SECONDS);
        return *game.get<PopupScratchcard>(SlotsComponentName::POPUP_SCRATCHCARD);
    }

    /// Until the how-to's last step has faded in.
    static void awaitLastHowToStep(ScratchGame& game) {
        // The last step starts once all the steps before it have run, hence STATE_COUNT - 1.
        // Lengths are in milliseconds and the wait in seconds: five steps of 2000 would give 4 *
        // 2000 / 1000.0 = 8 seconds. The fade is added on top, as the inverse of its speed per
        // millisecond.
        const double lastStep = (ScratchCardTutorial::STATE_COUNT - 1) * ScratchCardTutorial::STATE_LENGTH / 1000.0;
        game.wait(lastStep + 1 / ScratchCardTutorial::FADE_SPEED / 1000);
    }

    /// The coins that the card's consume request brought, once the server has answered.
    static double prizeCredited(ScratchGame& game, double coinsBefore) {
        // Any answer since the game started satisfies this, so it suits only the first card
        // consumed in a game. A timeout is recorded as a failure, but the difference in coins is
        // still returned.
        EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) > 0; }));
        return game.player().getCoins() - coinsBefore;
    }
};

TEST_F(FreeScratchcard, ScratchedByHandItPaysWhatItShowsOnceAndTheServerAgreesAfterARestart) {
    const TempDirectory data;
    // Both games below get these options, so the second one starts from the data directory the
    // first has left behind.
    const GameOptions options{.dataDir = data.path(), .editPlayer = freeCardDue(false)};
    // Declared outside the block to outlive the first game, which has to be gone before the second
    // opens the same directory.
    double coins = 0;
    {
        ScratchGame game(options);
        PopupScratchcard& popup = awaitCard(game);
        ASSERT_NE(popup.getTutorial(), nullptr);
        EXPECT_TRUE(game.isShown("ScratchCardTutorial"));
        EXPECT_FALSE(popup.getAutoButton()->enabled());
        EXPECT_EQ(game.player().getScratchcardRewardIndex(FREE_CARD), 1);

        const ScratchCard& card = popup.getScratchCard();
        const double coinsBefore = game.player().getCoins();
        // Read off the card before it is scratched, so the credited coins are checked against what
        // the player sees and not against the server's answer.
        const double shown = ScratchGame::shownPrize(card);
        game.scratchRow(card, 0);
        EXPECT_FALSE(card.getAllCleared());
        game.scratchRow(card, 1);
        game.setDrawing(true);
        game.saveScreenshot("scratchcard_free_half");
        game.setDrawing(false);
        // With two rows scratched the card is still unfinished, and nothing may have been sent to
        // the server yet.
        EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 0);

        game.scratchCard(card);
        ASSERT_TRUE(card.getAllCleared());
        EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 1);
        EXPECT_EQ(game.tasks().count(PROFILE_SCRATCH_CARD_COMPLETE), 1);
        EXPECT_EQ(prizeCredited(game, coinsBefore), shown);

        // The try-again button waits for the reveal; Back in the meantime skips nothing, the card being consumed.
        EXPECT_FALSE(popup.getTryAgainButton()->visible());
        game.tap("btn_back");
        // Waiting out the reveal also gives a wrongly sent skip or second consume time to show up
        // in the counts below.
        game.wait(ScratchGame::REVEAL_SECONDS);
        EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_SKIP_REQUEST), 0);
        EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 1);
        coins = game.player().getCoins();
        EXPECT_EQ(game.controls().player().coins, coins);
        EXPECT_EQ(game.controls().player().freeCardIndex, 1);
    }
    ScratchGame again(options);
    LobbyWalk::logIn(again);
    // Without this pause the check that no card popup is shown could pass merely because the popup
    // had not had time to come.
    again.wait(1);
    EXPECT_EQ(again.player().getCoins(), coins);
    EXPECT_EQ(again.player().getScratchcardRewardIndex(FREE_CARD), 1);
    EXPECT_FALSE(again.isShown(SlotsComponentName::POPUP_SCRATCHCARD));
}

/// The buttons shown under that object.
int buttonsUnder(const DisplayObject& object) {
    // A hidden or fully transparent object hides its children too, so the whole branch counts as
    // zero. A sprite holding one visible button and one with alpha 0 therefore gives 1.
    if (!object.visible() || object.alpha() == 0)
        return 0;
    // The object itself is counted as well, and a button that is also a sprite still has its
    // children searched.
    int buttons = dynamic_cast<const CButtonExtended*>(&object) ? 1 : 0;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            buttons += buttonsUnder(*child);
    }
    return buttons;
}

TEST_F(FreeScratchcard, TheHowToShowsTheButtonForAnotherCardOnlyAsAPictureOfWhatComesOnceItIsPlayed) {
    ScratchGame game({.editPlayer = freeCardDue(false)});
    PopupScratchcard& popup = awaitCard(game);
    ASSERT_NE(popup.getTutorial(), nullptr);
    awaitLastHowToStep(game);
    // The picture must really be on show first, or the count of zero buttons below would prove
    // nothing.
    ASSERT_TRUE(game.isShown("ScratchCardTutorial/try_again_picture"));
    game.setDrawing(true);
    game.saveScreenshot("scratchcard_free_how_to_last_step");
    game.setDrawing(false);
    EXPECT_EQ(buttonsUnder(*popup.getTutorial()), 0) << "nothing there to press";
    EXPECT_FALSE(popup.getTryAgainButton()->visible()) << "the card is still to be played";
}

// While the how-to runs, Scratch all stands off below the card. The last step's line names the Try again of its
// picture, which comes there once the card is played, and sends the player to no button below.
TEST_F(FreeScratchcard, TheHowToEndsOnWhatTheCardOffersInEveryLanguageAndWindow) {
    // A line drawn a fifth smaller than the layout asks is plain to see beside the panel's others.
    constexpr double LEAST_SHRINK = 0.8;
    // The last column is the word for "below" in that row's language, which the line must not
    // contain. English is tried in four window sizes, the other languages in one.
    const struct {
        const char* language;
        int width;
        int height;
        const char* below;
    } shown[] = {
        {"en", 1024, 768, "below"},  {"en", 1280, 800, "below"}, {"en", 1136, 640, "below"},
        {"en", 2560, 1080, "below"}, {"es", 1024, 768, "abajo"}, {"fr", 1024, 768, "bas"},
        {"it", 1024, 768, "sotto"},  {"de", 1024, 768, "unten"}, {"pt", 1024, 768, "baixo"},
    };
    for (const auto& [language, width, height, below] : shown) {
        const std::string name = fmt::format("scratchcard_how_to_{}_{}x{}", language, width, height);
        SCOPED_TRACE(name);
        ScratchGame game({.width = width, .height = height, .language = language, .editPlayer = freeCardDue(false)});
        PopupScratchcard& popup = awaitCard(game);
        ASSERT_NE(popup.getTutorial(), nullptr);
        awaitLastHowToStep(game);
        const auto line = game.get<TextField>("tutorial_step_4/text_tutorial_body");
        // The button names come from the game's own texts while this row's game is running, so the
        // table needs no translations of them.
        const CTextMng& texts = CTextMng::getInstance();
        EXPECT_THAT(line->text(), HasSubstr(texts.getText(TextIDs::TID_GEN_BUTTON_TRY_AGAIN)));
        EXPECT_THAT(line->text(), Not(HasSubstr(texts.getText(TextIDs::TID_GEN_SCRATCHCARD_AUTO_BUTTON))));
        EXPECT_THAT(line->text(), Not(HasSubstr(below)));
        // A line laid out at size 20 may be drawn at 16 but no smaller.
        EXPECT_GE(line->drawnFontSize(), line->fontSize() * LEAST_SHRINK) << "too long a line for the panel";
        EXPECT_THAT(WindowEdges::cut(game), IsEmpty());
        game.setDrawing(true);
        game.saveScreenshot(name);
        game.setDrawing(false);
    }
}

TEST_F(FreeScratchcard, AutoRevealsAtOnceAndTryAgainLeadsToTheShopsCards) {
    ScratchGame game({.editPlayer = freeCardDue(true)});
    PopupScratchcard& popup = awaitCard(game);
    EXPECT_EQ(popup.getTutorial(), nullptr);
    EXPECT_TRUE(game.showsText("three matching"));
    const double coinsBefore = game.player().getCoins();
    const double shown = ScratchGame::shownPrize(popup.getScratchCard());
    // Other popups may already have been removed on the way to the lobby, so only the increase
    // counts.
    const int removalsBefore = game.tasks().count(POPUP_REMOVE_ENQUEUED);

    // The same name is tapped twice in this test: on the covered card it reveals everything, and
    // after the win it leads on to the shop.
    game.tap("btn_common_l");
    // Checked without any wait in between, since Auto has to settle the card within the tap
    // itself.
    EXPECT_EQ(popup.getCardState(), PopupScratchcard::STATE_WIN);
    EXPECT_TRUE(popup.getTryAgainButton()->visible());
    EXPECT_EQ(prizeCredited(game, coinsBefore), shown);
    game.wait(ScratchGame::REVEAL_SECONDS);
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 1);
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 6);

    game.tap("btn_common_l");
    game.wait(ScratchGame::EFFECT_SECONDS);
    EXPECT_EQ(popup.getState(), CPopup::STATE_CLOSED);
    EXPECT_EQ(game.tasks().count(POPUP_REMOVE_ENQUEUED), removalsBefore + 1);
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"].toInt(), ShopTab::SCRATCHCARDS);
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_SKIP_REQUEST), 0);
    EXPECT_EQ(game.controls().player().coins, game.player().getCoins());
}

TEST_F(FreeScratchcard, BackOnACoveredCardSkipsItAndAStillCardRemindsOfAuto) {
    ScratchGame game({.editPlayer = freeCardDue(true)});
    PopupScratchcard& popup = awaitCard(game);
    const ScratchCardElement& cell = *popup.getScratchCard().getCells()[4];
    // The reminder depends on how long the pointer has been still, not on how long the card has
    // been open. The move after 4 seconds restarts the count, so 4 more bring no reminder though 8
    // have passed. Another 1.2 make 5.2 seconds of stillness, and it appears.
    game.wait(4);
    game.moveTo(cell.localToGlobal({28, 28}));
    game.wait(4);
    EXPECT_FALSE(popup.isReminding());
    game.wait(1.2);
    EXPECT_TRUE(popup.isReminding());
    // A move of two units is enough to end the reminder, with no wait needed.
    game.moveTo(cell.localToGlobal({30, 28}));
    EXPECT_FALSE(popup.isReminding());

    game.tap("btn_back");
    game.wait(ScratchGame::EFFECT_SECONDS);
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_SKIP_REQUEST), 1);
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 0);
    EXPECT_EQ(game.controls().player().freeCardIndex, game.player().getScratchcardRewardIndex(FREE_CARD));
}

TEST_F(FreeScratchcard, AutoAndBackInOneFrameConsumeTheCardOnce) {
    using Action = PointerEvent::Action;
    ScratchGame game({.editPlayer = freeCardDue(true)});
    PopupScratchcard& popup = awaitCard(game);
    const double coinsBefore = game.player().getCoins();
    const double shown = ScratchGame::shownPrize(popup.getScratchCard());
    // Both points are worked out while the popup is still open, and turned into window coordinates
    // because the raw events below bypass the game's own tap helper.
    const Point autoButton = game.engine().stageToWindow(game.pointOn(*popup.getAutoButton()));
    const Point back = game.engine().stageToWindow(game.pointOn(*game.get("btn_back")));

    SystemEvents::mouse(Action::Down, autoButton);
    // The press gets a frame of its own, so that the release in the next one completes the click
    // on Auto.
    game.step();
    // Auto goes off, and Back in the same frame: the popup closes before the card's next update.
    SystemEvents::mouse(Action::Up, autoButton);
    SystemEvents::mouse(Action::Down, back);
    SystemEvents::mouse(Action::Up, back);
    game.step();
    // Confirms that Back took effect in that very frame; otherwise the case under test would not
    // have come about.
    ASSERT_NE(popup.getState(), CPopup::STATE_OPENED);
    game.wait(ScratchGame::EFFECT_SECONDS);

    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 1);
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_SKIP_REQUEST), 0);
    EXPECT_EQ(prizeCredited(game, coinsBefore), shown);
    EXPECT_EQ(game.controls().player().coins, game.player().getCoins());
    EXPECT_EQ(game.controls().player().freeCardIndex, game.player().getScratchcardRewardIndex(FREE_CARD));
}

TEST_F(FreeScratchcard, BackHeldWhileAnotherPopupComesOverTheWonCardLeavesTheCardOpen) {
    ScratchGame game({.editPlayer = freeCardDue(true)});
    PopupScratchcard& popup = awaitCard(game);
    game.tap("btn_common_l");
    game.wait(ScratchGame::REVEAL_SECONDS);

    // Held long enough, the game asks whether the player is still there, in a popup over the card.
    game.press(game.pointOn(*game.get("btn_back")));
    game.wait(PersistenceFacade::getInstance().getSettings()->getInactivityInterval() + 1);
    // The card's popup and the one now lying over it.
    ASSERT_EQ(CPopupMng::getPopupCnt(), 2);
    // The press began on the card's Back button, but the release comes with another popup on top,
    // so it must not count as a click on Back.
    game.release();
    game.wait(ScratchGame::EFFECT_SECONDS);
    EXPECT_EQ(popup.getState(), CPopup::STATE_OPENED);

    // Once the upper popup is closed, a full tap on Back has to work again, which shows that the
    // interrupted press left the button usable.
    game.tap("btn_close");
    game.wait(ScratchGame::EFFECT_SECONDS);
    game.tap("btn_back");
    game.wait(ScratchGame::EFFECT_SECONDS);
    EXPECT_EQ(popup.getState(), CPopup::STATE_CLOSED);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0);
    EXPECT_TRUE(game.isShown(SlotsComponentName::LOBBY_SCREEN));
}

} // namespace
} // namespace vespry
