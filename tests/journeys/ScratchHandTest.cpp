#include "support/game/ScratchHand.h"

#include "core/purchases/CTransaction.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

/// The early unlock of the machine that a new player finds locked, and the coins that come with it.
constexpr char MACHINE_SALE[] = "machine_4";
constexpr double MACHINE_SALE_COINS = 30000;

// A machine bought early opens by itself a moment after the purchase ends, closing whatever lies over the lobby: here
// the free scratch card of the greetings, while a hand still rubs it. The hand lets go and says so, and the card it
// rubbed is neither touched again nor kept.
TEST(ScratchHand, LetsGoOfACardThatTheGameClosesUnderIt) {
    GameDriver game({.editPlayer = [](server::Player& player) {
        player.freeCardTakenAt.reset();
        player.scratchCardTutorialShown = true;
    }});
    LobbyWalk::logIn(game);
    game.waitFor(SlotsComponentName::POPUP_SCRATCHCARD);
    game.wait(ScratchHand::EFFECT_SECONDS);
    const ScratchCard& card = game.get<PopupScratchcard>(SlotsComponentName::POPUP_SCRATCHCARD)->getScratchCard();
    const std::weak_ptr<const ScratchCard> rubbed = sharedFrom(&card);

    Checkout checkout(game);
    checkout.buy(MACHINE_SALE, CTransaction::TYPE_MACHINE, MACHINE_SALE_COINS);
    checkout.answerStore("btn_accept");
    ScratchHand hand(game);
    EXPECT_FALSE(hand.scratchRow(card, 0));

    game.waitForState(SlotsFlow::STATE_GAME);
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_SCRATCHCARD));
    game.wait(ScratchHand::EFFECT_SECONDS);
    EXPECT_TRUE(rubbed.expired());
}

} // namespace
} // namespace vespry
