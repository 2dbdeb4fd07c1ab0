#include "support/game/ScratchHand.h"

#include "core/notification/CNotificationTask.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

// A login over the session builds the lobby anew, closing whatever lies over it: here the free scratch card of the
// greetings, while a hand still rubs it. The hand lets go and says so, and the card it rubbed is neither touched again
// nor kept.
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

    game.send(CNotificationTask::SERVER_LOG_IN);
    ScratchHand hand(game);
    EXPECT_FALSE(hand.scratchRow(card, 0));

    game.waitForState(SlotsFlow::STATE_MENU);
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_SCRATCHCARD));
    game.wait(ScratchHand::EFFECT_SECONDS);
    EXPECT_TRUE(rubbed.expired());
}

} // namespace
} // namespace vespry
