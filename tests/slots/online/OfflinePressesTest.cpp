/*
 * Presses buttons in the offline lobby that wait for a network or another account, and checks that
 * the screen is given back. OfflineLobby logs in and waits for the lobby to settle, and its
 * helpers open the tabs and popups in which the buttons lie. The later tests have the lobby built
 * again, through Restore purchases or the out-of-sync popup's Reload, and check that coins,
 * powerups and an unlocked machine outlast it.
 */
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CNumberField.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/LobbyShared.h"
#include "slots/popups/PopupGame.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/Checkout.h"
#include "support/game/LobbyWalk.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The lobby of offline play, with no server behind it, answered by touches.
class OfflineLobby : public PopupGame {
public:
    OfflineLobby() : PopupGame(LobbyWalk::skippingGreetings({.offline = true})) {
        LobbyWalk::logIn(*this);
        wait(1);
    }

    bool isLocked() const { return isShown(SlotsComponentName::SCREEN_LOCK); }

    // The tabs belong to the social popup, so that has to be open and settled first. They are
    // named by number: tab 1 is "tab_1".
    void openSocialTab(int tab) {
        tapAndSettle("btn_social");
        tapAndSettle("tab_" + std::to_string(tab));
    }
    void openPreferences() {
        tap("btn_preferences");
        awaitOpen(SlotsComponentName::POPUP_PREFERENCES);
    }
    // Loading is waited for first. The old lobby is already in the menu state, so waiting for that
    // alone could end before the rebuild has begun.
    void awaitNewLobby() {
        waitForState(SlotsFlow::STATE_LOADING);
        waitForState(SlotsFlow::STATE_MENU);
        wait(1);
    }
};

// Each of these waits for the social network or for another account, neither of which offline play has.
TEST(OfflinePlay, EveryPressThatWaitsForTheNetworkGivesTheScreenBack) {
    const auto gifts = [](OfflineLobby& game) { game.openSocialTab(SocialTab::GIFTS); };
    const auto friends = [](OfflineLobby& game) { game.openSocialTab(SocialTab::FRIENDS); };
    // Each row parts the way to a button from the press itself: open brings the button onto the
    // screen, press touches it.
    const struct {
        const char* name;
        std::function<void(OfflineLobby&)> open;
        std::function<void(OfflineLobby&)> press;
    } presses[] = {
        {"a gift's Send", gifts, [](OfflineLobby& game) { game.tap("slot_0/btn_common"); }},
        {"the mystery gift's Send", gifts, [](OfflineLobby& game) { game.tap("header/btn_common"); }},
        {"Invite friends", friends, [](OfflineLobby& game) { game.tap("btn_invite_friends"); }},
        {"a friend's Add", friends,
         [](OfflineLobby& game) {
             // The friend's row has to be scrolled into reach: the drag starts in the middle of
             // the stage's width and goes up by 200. The second after it lets the list come to
             // rest, so that the tap does not miss.
             const Point from{game.stage().stageWidth() / 2.0, 280.0};
             game.drag(from, from + Point{0, -200});
             game.wait(1);
             game.tap("friend_hugo/btn_social_l");
         }},
        {"the inbox's Add friends", [](OfflineLobby& game) { game.openSocialTab(SocialTab::INBOX); },
         [](OfflineLobby& game) { game.tap("no_requests/btn_large"); }},
        {"the preferences' Connect",
         [](OfflineLobby& game) {
             // The Connect button only leads to a further one, and it is that second press which
             // waits for the network. The first tap therefore belongs to open.
             game.openPreferences();
             game.tapAndSettle("btn_fb_connect");
         },
         [](OfflineLobby& game) { game.tap("btn_common_l"); }},
    };
    for (const auto& [name, open, press] : presses) {
        SCOPED_TRACE(name);
        // A new lobby for each row keeps a lock left behind by one press from spoiling the next.
        OfflineLobby game;
        open(game);
        press(game);
        game.wait(1);
        EXPECT_FALSE(game.isLocked());
        // Applies only where the preferences are still open after the press. With the popup closed
        // there is no Connect button to look at.
        if (game.isShown(SlotsComponentName::POPUP_PREFERENCES)) {
            // The choice is given back, as it was.
            EXPECT_TRUE(game.get<CButtonExtended>("btn_fb_connect")->enabled());
            EXPECT_EQ(game.text("btn_fb_connect"), "Connect");
        }
    }
}

TEST(OfflinePlay, ALobbyBuiltAgainKeepsThePlayerAsPlayedSoFar) {
    OfflineLobby game;
    const double startCoins = game.player().getCoins();
    // Buying coins moves the balance away from its starting value. Without that, a rebuild that
    // put the player back to the start would go unnoticed.
    game.tapAndSettle("btn_shop_compact");
    game.tapAndSettle("tab_" + std::to_string(ShopTab::COINS));
    game.tap("coins_0/btn_common_l");
    Checkout(game).waitForUnlock();
    game.tapAndSettle("btn_back");
    const double coins = game.player().getCoins();
    ASSERT_GT(coins, startCoins);
    const auto powerups = game.player().getAllPowerupsTotalAmount();

    // Both rows run in the same game, so the second rebuild begins in the lobby that the first one
    // made, and the same coins and powerups must outlast both.
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        {"Restore purchases",
         [&] {
             game.openPreferences();
             game.tap("btn_skip_l");
         }},
        {"the out-of-sync popup's Reload",
         [&] {
             game.pressKey('G');
             game.awaitOpen("btn_large");
             game.tap("btn_large");
         }},
    };
    for (const auto& [press, rebuild] : rebuilds) {
        SCOPED_TRACE(press);
        rebuild();
        game.awaitNewLobby();
        EXPECT_FALSE(game.isLocked());
        EXPECT_EQ(game.player().getCoins(), coins);
        EXPECT_EQ(game.player().getAllPowerupsTotalAmount(), powerups);
        // The number field is checked apart from the player, since the new lobby's HUD has to be
        // filled from the kept balance too.
        EXPECT_EQ(game.get<CNumberField>("hudCoinsBalance")->get(), coins) << "the HUD";
    }
}

// A machine bought early opens once nothing lies over the lobby. The out-of-sync popup's Reload, asked for while the
// launch waits behind it, builds the lobby anew instead: the machine stays unlocked, and is not entered under a lobby
// that is being built again.
TEST(OfflinePlay, AReloadAskedForWhileAMachineBoughtEarlyWaitsToOpenBuildsTheLobbyWithItUnlocked) {
    const std::string bought = "001";
    OfflineLobby game;
    LobbyWalk::turnTo(game, bought);
    game.awaitOpen("btn_unlock");
    game.tap("btn_unlock");
    Checkout(game).waitForUnlock();
    // Pressed as soon as the purchase gives the screen back, so that the popup lies over the lobby
    // before the machine can open.
    game.pressKey('G');
    game.awaitOpen("btn_large");
    // Past the celebration after which the machine would open.
    game.wait(2);
    game.tap("btn_large");
    game.awaitNewLobby();
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
    EXPECT_FALSE(game.isLocked());
    // The machine was never entered, so its being unlocked rests on the purchase alone, which must
    // outlast the rebuild.
    EXPECT_FALSE(Lobby::isLocked(findDef<MachineDefinition>(bought)));
}

} // namespace
} // namespace vespry
