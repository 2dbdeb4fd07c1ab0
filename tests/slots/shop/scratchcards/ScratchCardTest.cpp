/*
 * Checks how a whole card is dealt and what it does when it is cleared. A kind of card lists the
 * tokens that may appear, generateNewCard() fills the grid around a given winner, and the tests
 * count the copies and the winner's places. Clearing is then run frame by frame, and the messages
 * that the card sends are read back from the recorded tasks. The fixture supplies its own token
 * rules, so the counts do not depend on the shipped ones.
 */
#include "slots/shop/scratchcards/ScratchCard.h"
#include "base/Xml.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/resources/CResourceConstants.h"
#include "engine/display/Quad.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "support/game/LoadedRules.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

// The tokens win, a, b and c set no minimum, while min1, min2 and min3 ask for one, two and three
// places on a card. Of these, min2 is the one that pays power-ups, which the clearing test needs.
constexpr char TOKENS[] = R"(
    <Definition sku="win" assetId="token_coins_1" assetGroup="popups" rewardCoinsBase="500" inflateQuestionMark="n"/>
    <Definition sku="a" assetId="token_coins_2" assetGroup="popups" rewardCoinsBase="1" inflateQuestionMark="n"/>
    <Definition sku="b" assetId="token_coins_3" assetGroup="popups" rewardCoinsBase="2" inflateQuestionMark="n"/>
    <Definition sku="c" assetId="token_coins_4" assetGroup="popups" rewardCoinsBase="3" inflateQuestionMark="n"/>
    <Definition sku="min1" assetId="token_coins_5" assetGroup="popups" rewardCoinsBase="4" minPerCard="1"/>
    <Definition sku="min2" assetId="token_coins_6" assetGroup="popups" rewardPowerupsAmount="2" minPerCard="2"/>
    <Definition sku="min3" assetId="token_powerups" assetGroup="popups" rewardScratchcardAmount="1" minPerCard="3"/>)";

// The token list is the comma-separated text of the rules and may leave out the winner. Tokens
// missing from the copies are not checked.
struct Kind {
    const char* name;
    const char* tokens;
    /// How often each token shows on every card, as "low-high"; empty when the kind cannot fill a card.
    std::map<std::string, std::string> copies;
};

class ScratchCardTest : public testing::Test, public ScreenDriver {
protected:
    // Runs after the members below are made, so the token rules are in place before the card is
    // built. The send function passes the card's messages to the driver, where tasks() finds them.
    ScratchCardTest() {
        load({"common"});
        CLayoutComposer main("LayoutScratchcard", CResourceConstants::GROUP_POPUPS);
        card->build(main, std::make_shared<CLayoutComposer>("LayoutScratchcardArea", CResourceConstants::GROUP_POPUPS));
        card->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
        place(card);
    }

    LoadedRules loaded{{{"scratchCardTokenDefinitions", TOKENS}}};
    std::shared_ptr<ScratchCard> card = create<ScratchCard>();
};

class CardKinds : public ScratchCardTest, public testing::WithParamInterface<Kind> {};

TEST_P(CardKinds, TheWinnerShowsOnceInEachRowAndTheOthersAsTheirMinimumsAndTheTwoCopyLimitAllow) {
    const auto paid = create<ScratchCardDefinition>();
    paid->fromXml(
        Xml::parse(std::string("<Definition sku=\"scratchCard_Paid\" token=\"") + GetParam().tokens + "\"/>", "kind"));
    if (GetParam().copies.empty()) {
        // Two others at two copies each fill four places, but six are left beside the winner, so
        // dealing must fail and not loop or leave gaps.
        EXPECT_THROW(card->generateNewCard(paid, "win"), std::runtime_error);
        return;
    }
    // Dealing may differ from one play to the next, so the limits are checked over forty cards;
    // the counts start afresh for each.
    for (int play = 0; play < 40; ++play) {
        card->generateNewCard(paid, "win");
        std::map<std::string, int> counts;
        for (const auto& token : card->getTokens())
            ++counts[token->getSku()];
        for (int row = 0; row < ScratchCard::CARD_ROWS; ++row) {
            EXPECT_EQ(card->getTokens()[card->getPrizedIndexes()[row]]->getSku(), "win");
            // Cells are numbered row by row, so dividing by the columns gives the row: with three
            // columns, index 5 lies in row 1.
            EXPECT_EQ(card->getPrizedIndexes()[row] / ScratchCard::CARD_COLUMNS, row);
        }
        for (const auto& [sku, range] : GetParam().copies) {
            // A range is read as single digits at places 0 and 2, so "1-2" gives 1 and 2; a bound
            // of 10 or more would be misread.
            const int low = range[0] - '0';
            const int high = range[2] - '0';
            EXPECT_GE(counts[sku], low) << sku;
            EXPECT_LE(counts[sku], high) << sku;
        }
    }
    EXPECT_EQ(card->getPrizedToken()->getSku(), "win");
}

// The winner takes three of the nine places, which leaves six. Three others at two copies fill
// them exactly. With min1 and min2 three are reserved and three stay open, so min1 may show once
// more but min2 is already at the limit. A minimum of three goes past the two-copy limit. The
// minimums 3 + 2 + 3 + 2 = 10 exceed the six places, so there only the winner's count is certain.
INSTANTIATE_TEST_SUITE_P(
    , CardKinds,
    testing::Values(
        Kind{"TwoOthersCannotFillACard", "win,a,b", {}},
        Kind{"ThreeOthersShowTwiceEach", "win,a,b,c", {{"win", "3-3"}, {"a", "2-2"}, {"b", "2-2"}, {"c", "2-2"}}},
        Kind{"MinimumsHold", "win,min1,min2,a,b", {{"min1", "1-2"}, {"min2", "2-2"}}},
        Kind{"AMinimumOfThreeShowsThrice", "min3,a,b,c", {{"min3", "3-3"}, {"win", "3-3"}}},
        Kind{"TooManyMinimumsFillTheCardAlone", "min3,min2,min3,min2", {{"win", "3-3"}}},
        Kind{"AWinnerOutsideTheKindTakesNothingOut", "a,b,c", {{"a", "2-2"}, {"b", "2-2"}, {"c", "2-2"}}}),
    [](const auto& kind) { return std::string(kind.param.name); });

TEST_F(ScratchCardTest, ClearAllConsumesTheCardOnceAndThePrizesFlyToTheCoinsWhenThereIsNoPowerupCounter) {
    const auto paid = create<ScratchCardDefinition>();
    paid->fromXml(Xml::parse(R"(<Definition sku="scratchCard_Paid" token="a,b,c"/>)", "kind"));
    // The winner is not among the kind's tokens and pays two power-ups, so its prize text is the
    // bare amount.
    card->generateNewCard(paid, "min2");
    EXPECT_EQ(card->getPrizeText(card->getPrizedIndexes()[0]), "2");

    const auto coins = place(create<Quad>(10, 10));
    CUIMng::getInstance().registerElement(coins, UIConstants::HUD_COINS_BALANCE);
    // As on the machine screen: the lobby HUD's counter is still registered but gone from the display.
    const auto powerups = create<Quad>(10, 10);
    CUIMng::getInstance().registerElement(powerups, UIConstants::HUD_POWERUPS_BALANCE);

    card->clearAll();
    // The card counts milliseconds and the driver seconds, so both move by 16 ms a frame, 3.2
    // seconds in all. The frames run on past the end of the animation, which would show a second
    // consume request.
    for (int frame = 0; frame < 200; ++frame) {
        card->update(16);
        wait(0.016);
    }
    EXPECT_TRUE(card->getAllClearedAnimEnd());
    EXPECT_EQ(tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 1);
    EXPECT_EQ(tasks().count(PROFILE_SCRATCH_CARD_COMPLETE), 1);
    const auto flights = tasks().payloads(EFFECT_PARTICLE_SYSTEM);
    ASSERT_EQ(flights.size(), 6U);
    EXPECT_EQ(flights[0]["particleAsset"].toText(), "icon_powerup");
    EXPECT_EQ(flights[0]["maxParticles"].toInt(), ScratchCard::POWERUP_FLIGHT_PARTICLES);
    // A position is relative to the parent, so the parent converts it to the screen coordinates
    // that the flight's end is given in.
    const Point counter = coins->parent()->localToGlobal(coins->position());
    EXPECT_EQ(flights[0]["endPosition"]["x"].toNumber(), counter.x);
    EXPECT_EQ(flights[0]["endPosition"]["y"].toNumber(), counter.y);
}

} // namespace
} // namespace vespry
