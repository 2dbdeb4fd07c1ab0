/*
 * Tests how machines in the lobby become unlocked, by an early purchase, by friends, by level or
 * by an event, and what the cards and the Play button show afterwards. The first tests drive a
 * LobbyGame by sending the server's and the store's answers as tasks. The later ones run a full
 * GameDriver against the simulated server and store, where an unlock passes through login, popups
 * and network replies. Several end by entering the machine and comparing its SKU, since the ring
 * may have moved between the purchase and the launch.
 */
#include "base/Numbers.h"
#include "core/display/ui/CUIMng.h"
#include "core/purchases/CProductDetails.h"
#include "core/purchases/CTransaction.h"
#include "engine/display/Image.h"
#include "server/http/Fault.h"
#include "services/store/LocalStore.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/UIConstants.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/lobby/LobbyReports.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "support/TempDirectory.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"
#include "support/game/LoadedRules.h"
#include "support/game/ScratchHand.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vespry {
namespace {

// Buys 007 and turns the ring away twice, before the purchase succeeds and again during the
// celebration. The unlock must follow the machine named in the transaction, not the card that
// happens to be in the middle.
TEST(LobbyLocks, AnEarlyUnlockEntersTheMachineThatWasBoughtWhereverTheRingHasTurned) {
    LobbyGame game;
    CUIMng::getInstance().registerElement(game.get("lobbyCauldronCollect"), UIConstants::HUD_COINS_BALANCE);
    EXPECT_EQ(game.tasks().last(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST)["productSkuList"][0], "machine_1");
    LobbyWalk::turnTo(game, "006");
    // No product details have arrived yet, so the offer shows a price in dollars.
    EXPECT_EQ(game.text("btn_unlock"), "$0.90");
    EXPECT_EQ(game.text("txt_free_coins"), "10,000 FREE");

    const auto price = create<CProductDetails>();
    price->productSku = "machine_7";
    price->localizedPrice = "1,99 EUR";
    // The null entry stands before the real one: the lobby has to pass over it and still take the
    // price of machine_7.
    game.send(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, {{"productDetailList", ValueList{nullptr, price}}});
    LobbyWalk::turnTo(game, "007");
    game.tap("btn_unlock");
    const auto bought = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST)["transaction"].as<CTransaction>();
    // The localized price is carried along as text, while the dollars stay 1.9 whatever currency
    // the store shows.
    EXPECT_EQ(bought->productDetails, "007+20000:1,99 EUR");
    EXPECT_EQ(bought->currency, CTransaction::CURRENCY_REAL_MONEY);
    EXPECT_EQ(bought->dollars, 1.9);

    // The ring is on 003 when the purchase succeeds, so the lobby has to bring 007 back to the
    // middle by itself.
    game.send(FLOW_GO_TO_MACHINE, {{"sku", "003"}});
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, {{"transaction", bought}});
    EXPECT_EQ(game.selected(), "007");
    EXPECT_EQ(game.card("007").logo().color(), WHITE);
    EXPECT_FALSE(game.isShown("007/icon_machine_lock"));
    // The coins fly from the middle of the stage, where the card of 007 now is, give or take a
    // pixel.
    EXPECT_NEAR(game.tasks().last(EFFECT_TEXTURE)["beginPosition"]["x"].toNumber(), game.middle().x, 1);
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 1) << "coins, but no explosion";
    EXPECT_EQ(game.tasks().count(PROFILE_MACHINE_UNLOCKED), 0);

    // Turned away again, now during the celebration. After 1.4 seconds 004 must not be open to a
    // tap and nothing may have launched, or the player could enter another machine than the one
    // bought.
    game.send(FLOW_GO_TO_MACHINE, {{"sku", "004"}});
    game.wait(1.4);
    EXPECT_FALSE(game.canTap("004") || game.isShown("btn_play"));
    EXPECT_EQ(game.launches(), 0);
    game.waitForState(SlotsFlow::STATE_GAME);
    EXPECT_EQ(PersistenceFacade::getInstance().getGame()->getSku(), "007");
    // Coming back from the machine puts its card in the middle again.
    game.goTo(SlotsFlow::STATE_MENU);
    EXPECT_EQ(game.selected(), "007");
}

// The first answer describes what was open already, so it selects a machine without announcing it.
// Later answers announce only what has changed since the one before.
TEST(LobbyLocks, OnlyALaterFriendsAnswerAnnouncesAnUnlock) {
    LobbyGame game;
    // The player is at level 1, so this rule opens 003 without a purchase.
    LoadedRules::change("machineDefinitions", "003", R"(unlockLevel="1")");
    game.send(BUILD_FRIENDS_BAR, {{"firstLoad", true}});
    EXPECT_FALSE(game.card("003").getLocked());
    EXPECT_EQ(game.player().getLobbySelectedMachine()->getSku(), "003");
    // Nothing has opened since the previous answer, so repeating it must stay silent.
    game.send(BUILD_FRIENDS_BAR, {{"firstLoad", false}});
    EXPECT_EQ(game.tasks().count(PROFILE_MACHINE_UNLOCKED), 0);

    // Two machines open between two answers, yet they give a single announcement, and the
    // selection goes to 005, the first of them.
    for (const char* sku : {"005", "006"})
        game.player().addEarlyUnlockedMachine(sku);
    game.send(BUILD_FRIENDS_BAR, {{"firstLoad", false}});
    EXPECT_EQ(game.tasks().count(PROFILE_MACHINE_UNLOCKED), 1);
    EXPECT_EQ(game.player().getLobbySelectedMachine()->getSku(), "005");
}

TEST(LobbyLocks, ACardSaysWhatOpensItAndAMachineWithoutASaleHasNoOffer) {
    LobbyGame game;
    EXPECT_EQ(game.text("006/text_level"), "Level 3");
    EXPECT_EQ(game.text("005/text_level"), "5 friends");
    EXPECT_FALSE(game.isShown("000/text_level"));

    LoadedRules::change("machineDefinitions", "002", R"(unlockCondition="event" unlockDate="31/10" lockDate="07/11"
                        eventName="TID_VESPRY_EVENT_HALLOWEEN" countdownDaysThreshold="31")");
    // Moves the clock so that exactly the given number of days is left before the unlock date.
    // Going from 40 days to 10.1, for example, advances it by 29.9 days. The friends' answer then
    // makes the cards write their texts again.
    const auto textWithDaysLeft = [&](double days) {
        const double left = findDef<MachineDefinition>("002")->getUnlockDateCountdown(game.clock().wallMs());
        game.clock().setWallMs(game.clock().wallMs() + toInt64(left - days * 86'400'000));
        game.send(BUILD_FRIENDS_BAR);
        return game.text("002/text_level");
    };
    // 40 days is beyond the threshold of 31, so the card names the event instead of counting.
    // Below it, part of a day counts as a whole one: 10.1 gives 11, and 0.1 gives 1 rather than 0.
    EXPECT_EQ(textWithDaysLeft(40), "Back for Halloween");
    EXPECT_EQ(textWithDaysLeft(10.1), "Days left: 11");
    EXPECT_EQ(textWithDaysLeft(0.1), "Days left: 1");
    game.wait(1);
    // Checked by scale after a second, when the animations have had time to run: 002 is locked and
    // not for sale, so neither the offer nor Play may have grown.
    EXPECT_FALSE(game.isGrown("unlock_offer") || game.isGrown("btn_play"));
}

/// A window, in pixels, and the card in the middle when the popup comes: an open machine's, with Play shown, or a
/// locked one's.
struct GoingFrom {
    int width;
    int height;
    bool fromAnOpenMachine;
};

// GoogleTest finds this by argument-dependent lookup and prints it when a case fails; without it
// the parameter would appear as raw bytes.
void PrintTo(const GoingFrom& from, std::ostream* out) {
    *out << from.width << "x" << from.height
         << (from.fromAnOpenMachine ? " from an open machine" : " from a locked one");
}

class GoForIt : public testing::TestWithParam<GoingFrom> {};

// Logs in to the social account, asks one more neighbour and follows the popup's button to the
// machine that this opens. The card must arrive without traces of having been locked, wherever the
// ring stood before.
TEST_P(GoForIt, OnAMachineThatANewNeighbourOpensShowsItsCardWholeWithPlay) {
    // The simulated social account has four neighbours; the fifth opens this machine.
    const std::string unlocked = "005";
    constexpr double ONE_CARD = 120;
    constexpr double ANIMATION_SECONDS = 1.5;
    GameOptions options = LobbyWalk::skippingGreetings({.level = 2});
    options.width = GetParam().width;
    options.height = GetParam().height;
    GameDriver game(options);
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    // Turning the ring fades the logos of the machines that are locked.
    LobbyWalk::dragCarousel(game, -ONE_CARD);
    // The first drag leaves a locked card in the middle. Dragging back by the same distance
    // returns to an open one, with the faded logos still to be restored.
    if (GetParam().fromAnOpenMachine)
        LobbyWalk::dragCarousel(game, ONE_CARD);
    // Confirms the starting position; if it were wrong, the rest would test the other case.
    ASSERT_EQ(game.canTap("btn_play"), GetParam().fromAnOpenMachine);
    // The pause after each tap gives the next button time to arrive before it is pressed.
    for (const char* button : {"btn_social", "request_elsie/btn_large", "btn_back"}) {
        game.tap(button);
        game.wait(ANIMATION_SECONDS);
    }
    const std::string popup = SlotsComponentName::POPUP_LEAGUE_UNLOCKED;
    game.waitForPopup(popup);
    game.tap(popup + "/btn_large");
    game.waitUntilGone(popup);

    EXPECT_EQ(LobbyWalk::selectedSku(game), unlocked);
    const auto card = game.get<MachineContainer>(unlocked);
    // Alpha and colour are both checked, because a logo left faded or tinted would still look
    // locked although the lock icon is gone.
    EXPECT_EQ(card->logo().alpha(), 1);
    EXPECT_EQ(card->logo().color(), WHITE);
    EXPECT_FALSE(game.isShown(unlocked + "/icon_machine_lock"));
    // Play comes with the card, with no touch of the ring.
    game.wait(ANIMATION_SECONDS);
    game.saveScreenshot(fmt::format("lobby_go_for_it_{}x{}_{}", GetParam().width, GetParam().height,
                                    GetParam().fromAnOpenMachine ? "open" : "locked"));
    ASSERT_TRUE(game.canTap("btn_play"));
    // Play has to stand under the card in every window shape, so the centres are compared on the
    // stage, within one pixel.
    EXPECT_NEAR(game.get("btn_play")->boundsIn(nullptr).center().x, card->boundsIn(nullptr).center().x, 1);
    game.tap("btn_play");
    game.waitForState(SlotsFlow::STATE_GAME);
    EXPECT_EQ(PersistenceFacade::getInstance().getGame()->getSku(), unlocked);
}

INSTANTIATE_TEST_SUITE_P(Windows, GoForIt,
                         testing::Values(GoingFrom{1136, 640, true}, GoingFrom{1024, 768, true},
                                         GoingFrom{1024, 768, false}, GoingFrom{1280, 800, true},
                                         GoingFrom{1680, 720, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the text of PrintTo with its spaces cannot serve. The
                             // first case becomes "1136x640FromAnOpenMachine".
                             return fmt::format("{}x{}{}", info.param.width, info.param.height,
                                                info.param.fromAnOpenMachine ? "FromAnOpenMachine" : "FromALockedOne");
                         });

/// Long enough for the lobby's greetings to open the free card first.
constexpr double VERIFICATION_DELAY_MS = 3000;

/// How many requests of that action the server has run.
std::size_t runs(const GameDriver& game, std::string_view action) {
    // Names are compared whole, and an action that never ran gives 0, which lets a test prove that
    // something was not requested.
    const auto actions = game.controls().actions();
    return static_cast<std::size_t>(
        std::ranges::count_if(actions, [&](const server::ActionRecord& record) { return record.name == action; }));
}

// A machine bought early whose receipt the server could not verify is unlocked at the next start, once the store has
// reported it again: by then the lobby's greetings may have opened the free scratch card, and the player may be
// rubbing it. The machine opens when the card is done with, and the card pays what it shows.
TEST(LobbyLocks, AnEarlyUnlockThatCompletesAtTheNextStartLetsTheFreeCardBePlayedFirst) {
    // Plays two starts over one data directory. It is declared outside the inner block, so it
    // outlives the first game and hands its saved state to the second.
    const std::string bought = "004";
    const TempDirectory storage;
    {
        GameDriver game(LobbyWalk::skippingGreetings({.dataDir = storage.path()}));
        LobbyWalk::logIn(game);
        Checkout checkout(game);
        // Verification answers 503 while the store itself succeeds: the machine is unlocked for
        // the player, but the purchase stays unfinished.
        game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/verify", .code = 503});
        checkout.store().script(LocalStore::Outcome::SUCCEED);
        LobbyWalk::turnTo(game, bought);
        game.tap("btn_unlock");
        checkout.waitForUnlock();
        // This one unfinished purchase is what the store reports again at the second start;
        // without it the rest of the test would have nothing to wait for.
        ASSERT_EQ(checkout.store().unfinishedCount(), 1u);
        // Clearing the time makes the free card available again, and marking its tutorial as shown
        // keeps that from coming between the player and the card.
        game.controls().editPlayer([](server::Player& player) {
            player.freeCardTakenAt.reset();
            player.scratchCardTutorialShown = true;
        });
    }
    // The free card is the only greeting, and the verification answers once the card is open.
    GameDriver game({.dataDir = storage.path(), .prepare = [](GameDriver& driver) {
                         Factories& factories = Factories::getInstance();
                         // The factory has to be saved before withoutGreetings replaces it, and
                         // put back after; in another order the free card would be lost with the
                         // other greetings.
                         const auto freeCard = factories.scratchcardPopup;
                         LobbyWalk::withoutGreetings(driver);
                         factories.scratchcardPopup = freeCard;
                         driver.network().delayNextReply("api/android/verify", VERIFICATION_DELAY_MS);
                     }});
    LobbyWalk::logIn(game);
    const auto popup = game.waitFor(SlotsComponentName::POPUP_SCRATCHCARD);
    // Held weakly, so the test does not itself keep the card alive once the popup has let go of
    // it.
    const std::weak_ptr<const ScratchCard> card = sharedFrom(&dynamic_cast<PopupScratchcard&>(*popup).getScratchCard());
    game.wait(ScratchHand::EFFECT_SECONDS);
    // The order matters here: had the unlock come first, the test would pass without touching the
    // case it is for.
    ASSERT_EQ(game.tasks().count(PROFILE_MACHINE_EARLY_UNLOCKED), 0)
        << "the card opened after the machine was unlocked";
    game.waitForTask(PROFILE_MACHINE_EARLY_UNLOCKED);

    // Rubbing it takes longer than the celebration.
    ScratchHand(game).scratchCard(*card.lock());
    // The unlock is now complete, but the popup must still be open and the flow still in the menu.
    ASSERT_TRUE(game.isShown(SlotsComponentName::POPUP_SCRATCHCARD)) << "the card closed under the player's hand";
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) > 0; }));
    // The card must have been played, not skipped on the way to the machine, and played once.
    EXPECT_EQ(runs(game, "skipFreeScratchcard"), 0u);
    EXPECT_EQ(runs(game, "consumeFreeScratchcard"), 1u);

    game.wait(ScratchHand::REVEAL_SECONDS);
    // Leaving the card is what lets the machine open.
    game.tap("btn_back");
    game.waitForState(SlotsFlow::STATE_GAME);
    EXPECT_EQ(PersistenceFacade::getInstance().getGame()->getSku(), bought)
        << "the machine bought opens after the card";
    // Client and server must agree on the balance, so neither the card's prize nor the purchase is
    // missing or counted twice on one side.
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
}

} // namespace
} // namespace vespry
