/*
 * Plays the daily bonus and the server's welcome popup through the whole game and compares what
 * the screen shows, which tasks were sent and what the simulated server holds. The bonus popups
 * open by themselves after the login, while the welcome popups are built from a piece of XML and
 * put in the queue by hand. Recorded tasks pile up over a game, so they are cleared before a step
 * whose count must stand alone. Texts and balances needed for a comparison are read before the tap
 * that changes them.
 */
#include "PopupGame.h"
#include "base/Xml.h"
#include "core/customizer/PKCustomizerPopupDef.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/utils/PKStringUtils.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/popups/notices/ButtonCustomizer.h"
#include "slots/popups/notices/PopupCustomizer.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/TempDirectory.h"
#include "support/game/LobbyWalk.h"

#include <functional>
#include <gmock/gmock.h>
#include <ostream>
#include <string>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using SlotsComponentName::POPUP_DAILY_BONUS;

// Takes the options by value and puts its own editPlayer into the copy, replacing one that was set
// before. A player without a collect time has the bonus waiting, which is what makes the popup
// open after the login.
GameOptions withBonusReady(GameOptions options) {
    options.editPlayer = [](server::Player& player) { player.bonusCollectedAt.reset(); };
    return options;
}

TEST(DailyBonusPopup, IsCollectedByItsOnlyButtonAndStaysCreditedAfterARestart) {
    const TempDirectory data;
    // Both games get the same edit, so the checks after the restart also rely on it leaving the
    // stored collect time alone.
    const GameOptions options = withBonusReady({.dataDir = data.path(), .level = 2});
    double credited = 0;
    {
        // The block ends the first game before the second one opens the same directory; the
        // credited balance lives outside it to be carried over.
        PopupGame game(options);
        LobbyWalk::logIn(game);
        game.awaitOpen(POPUP_DAILY_BONUS);
        EXPECT_FALSE(game.isShown(std::string(POPUP_DAILY_BONUS) + "/btn_close"));
        EXPECT_TRUE(game.canTap("btn_social_m$1")) << "a guest has no friends to count";
        const double before = game.player().getCoins();
        const std::string shown = game.text("text_value$3");

        game.tapAndSettle(std::string(POPUP_DAILY_BONUS) + "/btn_large");
        // Must stop the test on failure, since the amounts below are read from this very task.
        ASSERT_EQ(game.tasks().count(PROFILE_COLLECT_BONUS_COLLECT), 1);
        const Value collected = game.tasks().last(PROFILE_COLLECT_BONUS_COLLECT);
        const double amount = collected["collectedAmount"].toNumber();
        EXPECT_GT(amount, 0);
        EXPECT_EQ(PKStringUtils::numberFormat(amount), shown);
        EXPECT_EQ(amount, collected["coins"].toNumber() + collected["likeCoins"].toNumber() +
                              collected["friendsCoins"].toNumber());
        credited = before + amount;
        EXPECT_EQ(game.player().getCoins(), credited);
        // The profile already has the coins here; the server's balance follows once the collect
        // has reached it, hence the wait.
        game.wait(2);
        EXPECT_EQ(game.controls().player().coins, credited);

        // Queued twice, it opens again while the bonus counts down, and has only its button to be closed by.
        const double countdown = game.player().getCollectBonusCompleteCountdown();
        game.send(LOBBY_SHOW_DAILY_POPUP);
        game.awaitOpen(POPUP_DAILY_BONUS);
        // The first collect is still in the record; without clearing it the zeros below could not
        // speak of the second tap.
        game.tasks().clear();
        game.tapAndSettle(std::string(POPUP_DAILY_BONUS) + "/btn_large");
        EXPECT_EQ(game.tasks().count(PROFILE_COLLECT_BONUS_COLLECT), 0);
        EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 0);
        // Another collect would start the countdown anew and lift it above the value read earlier.
        EXPECT_LT(game.player().getCollectBonusCompleteCountdown(), countdown) << "the wait goes on";
        EXPECT_EQ(game.player().getCoins(), credited);
    }
    PopupGame game(options);
    LobbyWalk::logIn(game);
    game.wait(1);
    EXPECT_FALSE(game.isShown(POPUP_DAILY_BONUS));
    EXPECT_EQ(game.player().getCoins(), credited);
    EXPECT_GT(game.player().getCollectBonusCompleteCountdownInSeconds(), 0);
}

TEST(DailyBonusPopup, ALikeAddsItsBonusBeforeTheCollect) {
    PopupGame game(withBonusReady({.level = 2}));
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    game.awaitOpen(POPUP_DAILY_BONUS);
    EXPECT_FALSE(game.isShown("btn_social_m$1")) << "the simulated account has friends";
    const std::string withoutLike = game.text("text_value$3");

    // The like passes through a dialog and then the server's answer, and the popup's sum changes
    // after that, so these steps have to wait for one another.
    game.tap("btn_social_m");
    game.waitFor("ServiceDialog");
    game.wait(1);
    game.tap("ServiceDialog/btn_accept");
    game.waitForTask(SERVER_ISFAN_RECEIVED);
    game.wait(1.5);
    EXPECT_FALSE(game.isShown("btn_social_m"));
    EXPECT_NE(game.text("text_value$3"), withoutLike);

    game.tapAndSettle(std::string(POPUP_DAILY_BONUS) + "/btn_large");
    EXPECT_GT(game.tasks().last(PROFILE_COLLECT_BONUS_COLLECT)["likeCoins"].toNumber(), 0);
}

/// A profile read on its way when the bonus is collected: the server reckons it before the collect.
struct ProfileOnItsWay {
    // Printed on a failure and used as the last part of the test's name, so it must be made of
    // letters and digits.
    const char* name;
    // Called with the popup open, just before the profile is requested, because the disturbance
    // must be in place when the request leaves.
    std::function<void(PopupGame&)> delay;
    /// Until the profile's answer and the collect's have both come.
    double settleSeconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure would print raw bytes.
void PrintTo(const ProfileOnItsWay& road, std::ostream* out) {
    *out << road.name;
}

class DailyBonusCollectedWhileAProfileIsOnItsWay : public testing::TestWithParam<ProfileOnItsWay> {};

TEST_P(DailyBonusCollectedWhileAProfileIsOnItsWay, StaysCreditedAndIsNotOfferedAgain) {
    PopupGame game(withBonusReady({.level = 2}));
    LobbyWalk::logIn(game);
    game.awaitOpen(POPUP_DAILY_BONUS);
    const double before = game.player().getCoins();

    GetParam().delay(game);
    game.send(SERVER_PROFILE_REQUEST);
    // Gives the request time to leave. The tap must still come before the profile's answer, or the
    // test would see an ordinary collect.
    game.wait(2.5);
    game.tapAndSettle(std::string(POPUP_DAILY_BONUS) + "/btn_large");
    const double collected = game.tasks().last(PROFILE_COLLECT_BONUS_COLLECT)["collectedAmount"].toNumber();
    // With nothing collected the balances below would agree by themselves.
    ASSERT_GT(collected, 0);
    game.wait(GetParam().settleSeconds);

    // Checking the server's balance as well tells a credit lost on the server from one that a late
    // profile overwrote in the client.
    EXPECT_EQ(game.controls().player().coins, before + collected);
    EXPECT_EQ(game.player().getCoins(), before + collected) << "the profile took the bonus back";
    EXPECT_GT(game.player().getCollectBonusCompleteCountdown(), 0) << "the bonus is offered again";
    EXPECT_FALSE(game.isShown(POPUP_DAILY_BONUS));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, DailyBonusCollectedWhileAProfileIsOnItsWay,
    testing::Values(
        // Its packet is sent again with the collect after it.
        ProfileOnItsWay{"ItsReplyIsLost",
                        [](PopupGame& game) {
                            game.controls().addFault(
                                {.kind = server::Fault::LOST_REPLY, .route = "game", .action = "uprofile"});
                        },
                        25},
        ProfileOnItsWay{"ItsReplyIsSlow", [](PopupGame& game) { game.network().delayNextReply("/game", 4000); }, 8}),
    [](const testing::TestParamInfo<ProfileOnItsWay>& info) { return info.param.name; });

/// A welcome popup of the server with one button.
std::shared_ptr<CPopup> welcome(GameDriver& game, const std::string& button) {
    // The button goes in as it is, without escaping, so it must be well-formed XML.
    const std::string document = R"(<content title="News" text="Something new in the lobby">)" + button + "</content>";
    const auto popup = create<PopupCustomizer>(create<PKCustomizerPopupDef>(Xml::parse(document, "welcome")));
    popup->setMessageCenter(&game.messageCenter());
    popup->build();
    return popup;
}

/// Its buttons have no names of their own.
DisplayObjectPtr firstButton(const Sprite& sprite) {
    // Searches depth first in the order of the children: a button is returned as soon as it is
    // met, and a sprite without one sends the search on to its next sibling.
    for (const DisplayObjectPtr& child : sprite.children()) {
        if (std::dynamic_pointer_cast<ButtonCustomizer>(child))
            return child;
        if (const auto inner = std::dynamic_pointer_cast<Sprite>(child)) {
            if (auto found = firstButton(*inner))
                return found;
        }
    }
    // The test below dereferences the result at once, so its document has to contain a button.
    return nullptr;
}

TEST(WelcomePopup, EachButtonLeadsToItsPlaceAndOnlyWebAddressesAreOpened) {
    // A shop that a button opened would cover the next popup; the task that opens it is what counts here.
    PopupGame game(
        LobbyWalk::skippingGreetings({.prepare = [](GameDriver&) { Factories::getInstance().shopPopup = nullptr; }}));
    LobbyWalk::logIn(game);
    // Empties both records first, so what a check reads after a call comes from that one button.
    // The popup must be closed by the press whatever the action did.
    const auto press = [&](const std::string& action, const std::string& params) {
        game.tasks().clear();
        game.desktop().openedAddresses.clear();
        const auto popup =
            welcome(game, R"(<actionButton label="Go" action=")" + action + R"(">)" + params + "</actionButton>");
        game.open(popup);
        game.tap(*firstButton(*popup));
        game.step(2);
        EXPECT_FALSE(popup->isOpen()) << action << params;
        popup->destroy();
    };

    press("goToUrl", R"(<params url="https://news.vespry.example/week?a=1"/>)");
    EXPECT_THAT(game.desktop().openedAddresses, testing::ElementsAre("https://news.vespry.example/week?a=1"));
    for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm", "--help", "javascript:alert(1)"}) {
        press("goToUrl", std::string(R"(<params url=")") + url + R"("/>)");
        EXPECT_THAT(game.desktop().openedAddresses, testing::IsEmpty()) << url;
    }

    // The number at the start counts and the rest is dropped, so "+1" gives 1 and "2 tabs" gives
    // 2. Tabs 1 and 2 are taken; 3, 7, -1 and a plain word end up as 0.
    for (const auto& [tab, opened] :
         {std::pair{"1", 1}, {"+1", 1}, {"2 tabs", 2}, {"3", 0}, {"7", 0}, {"-1", 0}, {"coins", 0}}) {
        press("goToShop", std::string(R"(<params tab=")") + tab + R"("/>)");
        EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], opened) << tab;
    }
    press("goToMachine", R"(<params sku="003"/>)");
    EXPECT_EQ(game.tasks().last(FLOW_GO_TO_MACHINE)["sku"], "003");
    // An unknown action sends neither task, yet the popup still has to close, which press has
    // checked by now.
    press("dance", "");
    EXPECT_EQ(game.tasks().count(FLOW_GO_TO_MACHINE) + game.tasks().count(OPEN_SHOP), 0);
}

} // namespace
} // namespace vespry
