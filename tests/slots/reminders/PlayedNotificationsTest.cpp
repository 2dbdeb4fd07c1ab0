#include "base/Json.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopup.h"
#include "core/popup/CPopupMng.h"
#include "services/notifications/LocalDeviceNotifications.h"
#include "slots/controls/SpinReminders.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/SettingsDef.h"
#include "support/TempDirectory.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineGame.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::HasSubstr;

constexpr double SLIDE_IN = CPopup::TWEEN_DURATION + 0.1;
constexpr Point LEVER_PULL{0, 90};
constexpr char NOTIFICATION[] = "IngameNotification";
constexpr const char* POPUP_CLOSERS[] = {"Skip", "btn_large", "btn_large_skip", "btn_close"};
constexpr int MOST_LOOKS_AT_A_POPUP = 20;

const SettingsDef& settings() {
    return *PersistenceFacade::getInstance().getSettings();
}

/// Pulls the lever for a spin with that outcome.
void startSpin(GameDriver& game, const server::ForcedSpin& outcome = {}) {
    game.controls().forceSpin(outcome);
    const Point lever = game.pointOn(*game.get("lever_spin"));
    game.drag(lever, lever + LEVER_PULL);
}

/// And waits until the reels stand.
void pullForALoss(GameDriver& game) {
    startSpin(game);
    game.waitForTask(SPIN_END);
    game.wait(SLIDE_IN);
    // A level reached on the way, or the bonus reminder, opens its popup over the machine: the player takes it in.
    for (int looks = 0; CPopupMng::getPopupCnt() > 0; ++looks) {
        if (looks == MOST_LOOKS_AT_A_POPUP)
            throw std::runtime_error("a popup that does not close");
        const auto closer = std::ranges::find_if(POPUP_CLOSERS, [&](const char* name) { return game.canTap(name); });
        if (closer != std::end(POPUP_CLOSERS))
            game.tap(*closer);
        game.wait(1);
    }
}

/// The losing spins it takes until a notification slides in; throws after far more than the reminder needs.
int spinsUntilANotification(MachineGame& game) {
    const int limit = 3 * settings().getSpinsToPowerup();
    for (int spins = 1; spins <= limit; ++spins) {
        pullForALoss(game);
        if (game.isShown(NOTIFICATION))
            return spins;
    }
    throw std::runtime_error("no notification came");
}

/// The device's pending reminders, by code.
Value pendingReminders(GameDriver& game) {
    return Json::parse(game.runtime().storage().read(LocalDeviceNotifications::FILE_NAME).value_or(""))
        .value_or(Value());
}

server::Controls::PlayerEdit owningPowerups(int count) {
    return [count](server::Player& player) {
        player.powerups = {{"powerup_05", count}};
        // Otherwise the shop would open with the free pack in place of the reminder to buy.
        player.freePackTakenAt = player.createdAt;
    };
}

TEST(PlayedNotifications, LosingWithAReadyPowerupRemindsOfItAndTheReminderUsesIt) {
    MachineGame game("000", {.editPlayer = owningPowerups(2)});
    const int spinsToFill = settings().getSpinsToPowerup();

    EXPECT_EQ(spinsUntilANotification(game), spinsToFill + SpinReminders::POWERUP_REMINDER_SPINS);
    EXPECT_TRUE(game.showsText("power-up"));
    game.saveScreenshot("played_reminder_activate");
    game.tap("IngameNotification/btn_action");
    game.waitUntilGone(NOTIFICATION);

    EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(POWERUP_USE) == 1; }));
    EXPECT_TRUE(game.waitUntil([&] { return game.controls().player().powerupsUsed == 1; }));
    EXPECT_EQ(game.player().getPowerupsTotal(), 1);
}

TEST(PlayedNotifications, APlayerWithoutPowerupsIsAskedOnceAVisitToGetMore) {
    MachineGame game("000", {.editPlayer = owningPowerups(0)});
    const int spinsToFill = settings().getSpinsToPowerup();

    EXPECT_EQ(spinsUntilANotification(game), spinsToFill + SpinReminders::POWERUP_REMINDER_SPINS);
    game.tap("IngameNotification/btn_action");
    game.waitFor(SlotsComponentName::POPUP_SHOP);
    game.waitUntilGone(NOTIFICATION);
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], Value(ShopTab::POWERUPS));
    game.tap("PopupShop/btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SHOP);
    game.wait(1);

    for (int spin = 0; spin < 2 * SpinReminders::POWERUP_REMINDER_SPINS; ++spin)
        pullForALoss(game);
    EXPECT_FALSE(game.isShown(NOTIFICATION));
}

TEST(PlayedNotifications, AnotherPlayersJackpotIsToldOnceAVisit) {
    MachineGame game("000");
    game.controls().giveJackpotToFriend("000");
    const int spinsBefore = game.tasks().count(SPIN_END);
    startSpin(game);

    game.waitFor(NOTIFICATION);
    game.wait(SLIDE_IN);
    EXPECT_TRUE(game.showsText("jackpot"));
    EXPECT_FALSE(game.isShown("IngameNotification/btn_action"));
    game.saveScreenshot("played_jackpot_of_another");
    game.tap("IngameNotification/btn_close");
    game.waitUntilGone(NOTIFICATION);
    EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(SPIN_END) > spinsBefore; }));

    for (int spin = 0; spin < 2; ++spin)
        pullForALoss(game);
    EXPECT_FALSE(game.isShown(NOTIFICATION));
}

TEST(PlayedNotifications, ABigWinOffersASocialPlayerToShareIt) {
    GameDriver game;
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    game.enterMachine("000");
    game.wait(1);
    startSpin(game, {.lines = server::ForcedSpin::BIG_WIN});

    game.waitFor(NOTIFICATION, 20);
    game.wait(SLIDE_IN);
    EXPECT_TRUE(game.showsText("Share"));
    game.saveScreenshot("played_big_win_offer");
    game.tasks().clear();
    game.tap("IngameNotification/btn_action");

    EXPECT_EQ(game.tasks().last(FEED_PUBLISH)["feedSKU"], Value("bigWin"));
    const Value sent = game.tasks().last(TRACK);
    EXPECT_EQ(sent["label"], Value("Sent"));
    EXPECT_EQ(sent["product"], Value("bigWin"));
    game.waitFor("ServiceDialog");
}

TEST(PlayedNotifications, TheShareOfferAfterFreeSpinsLiesBeneathTheRateUsDialog) {
    GameDriver game;
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    game.enterMachine("000");
    game.wait(1);
    startSpin(game, {.scatters = 3});
    game.waitFor("btn_large", 20);
    game.wait(SLIDE_IN);
    game.tap("btn_large");
    game.waitForTask(FREE_SPIN_END, 60);

    // Both come as the free spins end, the offer first.
    game.waitForPopup("PopupRateUs");
    ASSERT_TRUE(game.isShown(NOTIFICATION));
    EXPECT_TRUE(game.canTap("PopupRateUs/btn_close"));
    EXPECT_FALSE(game.canTap("IngameNotification/btn_action"));
    game.tap("PopupRateUs/btn_close");
    game.waitUntilGone("PopupRateUs");
    EXPECT_TRUE(game.waitUntil([&] { return game.canTap("IngameNotification/btn_action"); }));
}

/// The bonus and the free card come ready for every new account.
void readyForAll(server::Player& player) {
    player.bonusCollectedAt.reset();
    player.freeCardTakenAt.reset();
    player.scratchCardTutorialShown = true;
}

TEST(PlayedNotifications, CollectingTheBonusAndFinishingACardScheduleTheirDeviceReminders) {
    GameDriver game({.editPlayer = readyForAll});
    const auto pending = [&] { return pendingReminders(game); };
    // Touching the button schedules the reminder, one period ahead of some moment between the touch and the next look.
    const auto scheduledBy = [&](const char* button, Task code, int periodMs) {
        EXPECT_FALSE(pending()[code.name()].isMap());
        const std::int64_t touchedMs = game.clock().wallMs();
        game.tap(button);
        EXPECT_TRUE(game.waitUntil([&] { return pending()[code.name()].isMap(); }));
        const double fireDate = pending()[code.name()]["fireDate"].toNumber();
        EXPECT_GE(fireDate, touchedMs + periodMs);
        EXPECT_LE(fireDate, game.clock().wallMs() + periodMs);
        return pending()[code.name()]["body"].toText();
    };
    LobbyWalk::logIn(game);

    // The lobby offers the bonus first, then the free card.
    game.waitFor("PopupDailyBonus");
    game.wait(SLIDE_IN);
    EXPECT_THAT(scheduledBy("btn_large", PROFILE_COLLECT_BONUS_COLLECT, settings().getCollectBonusTimer()),
                HasSubstr("bonus is ready"));

    game.waitFor(SlotsComponentName::POPUP_SCRATCHCARD);
    game.wait(SLIDE_IN);
    EXPECT_THAT(scheduledBy("btn_common_l", SERVER_SCRATCHCARD_CONSUME_REQUEST, settings().getScratchcardTimer()),
                HasSubstr("scratch card"));
}

/// By touch, as the lobby offers them: collects the bonus, then plays the free card. Answers the reminders that
/// follow.
Value collectAndPlay(GameDriver& game) {
    for (const auto& [popup, button] : {std::pair{"PopupDailyBonus", "btn_large"},
                                        std::pair{SlotsComponentName::POPUP_SCRATCHCARD, "btn_common_l"}}) {
        game.waitFor(popup);
        game.wait(SLIDE_IN);
        game.tap(button);
    }
    const Task codes[] = {PROFILE_COLLECT_BONUS_COLLECT, SERVER_SCRATCHCARD_CONSUME_REQUEST};
    EXPECT_TRUE(game.waitUntil([&] {
        return std::ranges::all_of(codes, [&](Task code) { return pendingReminders(game)[code.name()].isMap(); });
    }));
    game.tap(std::string(SlotsComponentName::POPUP_SCRATCHCARD) + "/btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SCRATCHCARD);
    game.wait(SLIDE_IN);
    return pendingReminders(game);
}

/// The same reminders, each due within a reply's way of the other: the server reckons a collection when the request
/// reaches it, and the time left from when it answers.
void expectSameReminders(const Value& pending, const Value& expected) {
    constexpr double REPLY_MS = 1000;
    EXPECT_EQ(pending.map().size(), expected.map().size()) << Json::write(pending);
    for (const auto& [code, reminder] : expected.map()) {
        EXPECT_EQ(pending[code]["body"], reminder["body"]) << code;
        EXPECT_NEAR(pending[code]["fireDate"].toNumber(), reminder["fireDate"].toNumber(), REPLY_MS) << code;
    }
}

// The device reminds of the logged account's bonus and card: each change of account puts that account's own in
// place, the bonus at the time that the server holds and the card as the device last scheduled it for the account.
// An account whose bonus and card are ready now has none to come. A restart logs in again, and keeps them.
TEST(PlayedNotifications, TheDeviceRemindsOfTheLoggedAccountsOwnBonusAndCard) {
    // Long enough that the two accounts' reminders are told apart.
    constexpr double BETWEEN_THE_ACCOUNTS_SECONDS = 60;
    const TempDirectory device;
    Value guest;
    {
        GameDriver game({.dataDir = device.path(), .editPlayer = readyForAll});
        LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
        const Value social = collectAndPlay(game);
        game.skip(BETWEEN_THE_ACCOUNTS_SECONDS);
        LobbyWalk::changeAccount(game);
        EXPECT_EQ(pendingReminders(game), Value(ValueMap{})) << "the guest's bonus and card are ready";
        guest = collectAndPlay(game);
        for (const Value& expected : {social, guest}) {
            LobbyWalk::changeAccount(game);
            expectSameReminders(pendingReminders(game), expected);
        }
    }
    GameDriver game({.dataDir = device.path()});
    LobbyWalk::logIn(game);
    expectSameReminders(pendingReminders(game), guest);
}

// The server has put another progress into the social account, as it does at the Connect of an account never played:
// the card reminder that the device kept for the account's former progress is not this one's, whose card the server
// reckons anew.
TEST(PlayedNotifications, TheCardReminderOfAnAccountsFormerProgressIsNotItsNewOnes) {
    GameDriver game({.editPlayer = readyForAll});
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    const Value played = collectAndPlay(game);
    const server::AccountId social = game.controls().currentAccount();
    LobbyWalk::changeAccount(game);
    collectAndPlay(game);
    game.controls().editPlayer(
        [now = game.clock().wallMs()](server::Player& player) {
            player.createdAt = now;
            player.bonusCollectedAt = player.freeCardTakenAt = now;
        },
        social);

    LobbyWalk::changeAccount(game);
    const Value pending = pendingReminders(game);
    EXPECT_FALSE(pending[SERVER_SCRATCHCARD_CONSUME_REQUEST.name()].isMap()) << Json::write(pending);
    EXPECT_GT(pending[PROFILE_COLLECT_BONUS_COLLECT.name()]["fireDate"].toNumber(),
              played[PROFILE_COLLECT_BONUS_COLLECT.name()]["fireDate"].toNumber())
        << "the bonus of the progress that the account holds now";
}

} // namespace
} // namespace vespry
