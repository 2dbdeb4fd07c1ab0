/*
 * Runs the whole game through GameDriver and checks two kinds of notification: those that slide in
 * over the game, and the reminders left with the device. In-game ones are requested by tasks, wait
 * for their turn and are followed through what is on screen and through the tracked events. Device
 * reminders are checked twice, first in the file that LocalDeviceNotifications keeps, then as
 * calls to a spy that the factory puts in place of the device's service.
 */
#include "base/Json.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopup.h"
#include "platform/window/Window.h"
#include "services/notifications/LocalDeviceNotifications.h"
#include "slots/flow/Factories.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/reminders/DevicePushNotificationMngImpl.h"
#include "support/LogCapture.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::ElementsAre;
using testing::HasSubstr;

// Slightly longer than a popup's tween, so that a notification has come to rest before it is
// looked at or tapped. Twice this covers one sliding out and the next sliding in.
constexpr double SLIDE = CPopup::TWEEN_DURATION + 0.1;

class NotificationsTest : public testing::Test {
protected:
    // The text doubles as the tracking event, which lets tracked() tell the notifications apart.
    // Times are in milliseconds, unlike the seconds of game.wait, and a timeout of 0 keeps the
    // notification until it is closed.
    void notify(const char* text, double timeoutMs = 0, double delayMs = 0) {
        const auto request = pooled<CIngameNotificationData>();
        request->text = text;
        request->x = 240;
        request->y = 160;
        request->closeButtonActive = true;
        request->timeout = timeoutMs;
        request->delay = delayMs;
        request->trackingGroup = "Game";
        request->trackingEvent = text;
        game.send(INGAME_NOTIFICATION_OPEN, request);
    }

    // Puts each tracked event into one line, such as "first: Timeout", in the order of sending.
    std::vector<std::string> tracked() {
        std::vector<std::string> events;
        for (const Value& event : game.tasks().payloads(TRACK))
            events.push_back(event["event"].toText() + ": " + event["label"].toText());
        return events;
    }

    GameDriver game{{.prepare = LobbyWalk::withoutGreetings}};
};

TEST_F(NotificationsTest, ShowOneAtATimeAndReportHowEachEnded) {
    game.enterLobby();
    game.tasks().clear();
    // All four are requested at once, but one is shown at a time and the rest wait. The first ends
    // by its timeout and the second, after its delay, by the player's tap.
    notify("first", 2000);
    notify("second", 0, 1000);
    notify("third");
    notify("dropped");

    game.wait(2.4);
    EXPECT_TRUE(game.showsText("first"));
    EXPECT_FALSE(game.showsText("second"));
    // Far longer than the first one's timeout and the second one's delay together. The second has
    // no timeout, so it is still there to be tapped.
    game.wait(10);
    game.tap("IngameNotification/btn_back");
    game.wait(2 * SLIDE);
    EXPECT_TRUE(game.showsText("third"));
    // Closes the third and also empties the queue, so "dropped" is never shown. The third gets no
    // closing event, which is why the list below ends with its "Popup Shown".
    game.send(INGAME_NOTIFICATION_CLOSE_ALL);
    game.wait(2 * SLIDE);

    EXPECT_FALSE(game.isShown("IngameNotification"));
    EXPECT_THAT(tracked(), ElementsAre("first: Popup Shown", "first: Timeout", "second: Popup Shown", "second: Closed",
                                       "third: Popup Shown"));

    // Entering a machine must clear the notification on screen as well as the one waiting behind
    // it.
    notify("left behind");
    notify("never seen");
    game.enterMachine("000");
    game.wait(2 * SLIDE);
    EXPECT_FALSE(game.isShown("IngameNotification"));
}

TEST_F(NotificationsTest, AGuestIsOfferedNoShare) {
    game.enterMachine("000");
    game.tasks().clear();
    // No social account is logged in here, so the request must end without a popup and without a
    // tracked event.
    game.send(LAUNCH_FEED_POPUP, {{"sku", "bigWin"}, {"callback", FeedShares::SHARE_BIG_WIN}});
    game.wait(SLIDE);
    EXPECT_FALSE(game.isShown("IngameNotification"));
    EXPECT_EQ(game.tasks().count(TRACK), 0);
}

TEST_F(NotificationsTest, ShareOffersPostTheirFeedForASocialPlayer) {
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    game.enterMachine("000");
    // Clears the tasks at the start and not at the end, so that the caller can still read the
    // FEED_PUBLISH of this share afterwards. The events are copied right after the tap, before the
    // dialog is handled.
    const auto share = [&](const char* sku, const char* kind) {
        game.tasks().clear();
        game.send(LAUNCH_FEED_POPUP, {{"sku", sku},
                                      {"callback", kind},
                                      {"callbackParams", ValueMap{{"figure", 7}}},
                                      {"imageParams", ValueMap{{"%FIGURE_IDX%", "07"}}}});
        game.wait(SLIDE);
        game.saveScreenshot(kind);
        game.tap("IngameNotification/btn_action");
        const auto events = tracked();
        game.waitFor("ServiceDialog");
        game.wait(1);
        game.tap("ServiceDialog/btn_cancel");
        game.waitUntilGone("ServiceDialog");
        return events;
    };

    EXPECT_THAT(share("freeSpins", FeedShares::SHARE_FREE_SPINS), ElementsAre("Feed Popup: Popup Shown", "Feed: Sent"));
    EXPECT_THAT(game.tasks().last(FEED_PUBLISH)["caption"].toText(), testing::EndsWith("free spins on Moonlit Magic!"));
    EXPECT_THAT(share("fiveRow", FeedShares::SHARE_FIVE_IN_A_ROW), ElementsAre("Feed Popup: Popup Shown"));
    // The "%FIGURE_IDX%" given in imageParams has to be replaced by "07" before the feed goes out.
    EXPECT_THAT(game.tasks().last(FEED_PUBLISH)["imageURL"].toText(), testing::Not(HasSubstr("%FIGURE")));
}

TEST_F(NotificationsTest, DeviceRemindersAreKeptOneForEachKindAndCountFromTheLatestTrigger) {
    constexpr std::int64_t HOUR_MS = 3'600'000;
    game.enterLobby();
    const LogCapture log;
    game.send(SERVER_SCRATCHCARD_SKIP_REQUEST);
    // Read with no wait after the request, so the reminder's time can be compared exactly. The
    // later skip of 60 seconds then tells whether a reminder counts from its own trigger.
    const std::int64_t skipped = game.clock().wallMs();
    game.send(PROFILE_COLLECT_BONUS_COLLECT);
    game.skip(60);
    game.send(PROFILE_COLLECT_BONUS_COLLECT);

    const Value pending = *Json::parse(game.runtime().storage().read(LocalDeviceNotifications::FILE_NAME).value());
    // Three triggers leave two reminders: the second bonus collection replaces the first, and its
    // 4 hours count from the later moment. Skipping the card is filed under the code of the
    // consume request, so both ways of being done with a card share one reminder.
    ASSERT_EQ(pending.map().size(), 2U);
    EXPECT_EQ(pending[PROFILE_COLLECT_BONUS_COLLECT.name()]["fireDate"].toInt64(), game.clock().wallMs() + 4 * HOUR_MS);
    EXPECT_EQ(pending[SERVER_SCRATCHCARD_CONSUME_REQUEST.name()]["fireDate"].toInt64(), skipped + 24 * HOUR_MS);
    EXPECT_THAT(pending[SERVER_SCRATCHCARD_CONSUME_REQUEST.name()]["body"].toText(), HasSubstr("scratch card"));
    for (const auto& [code, reminder] : pending.map())
        EXPECT_THAT(reminder["title"].toText(), HasSubstr(WindowOptions{}.title)) << code << " names another game";
    EXPECT_THAT(log.text(), HasSubstr(fmt::format("\"{}\" due at {}", PROFILE_COLLECT_BONUS_COLLECT.name(),
                                                  game.clock().wallMs() + 4 * HOUR_MS)));
}

/// A device's service that writes down what it is asked.
class DeviceSpy final : public DeviceNotifications {
public:
    DeviceSpy(bool supported, std::vector<std::string>& calls) : mSupported(supported), mCalls(calls) {}

    bool isSupported() const override { return mSupported; }
    void schedule(const std::string& code, const DeviceNotification&) override { mCalls.push_back("schedule " + code); }
    void cancel(const std::string& code) override { mCalls.push_back("cancel " + code); }

private:
    bool mSupported;
    // Refers to the test's own list, so the calls can be read there after the spy has been handed
    // to the manager.
    std::vector<std::string>& mCalls;
};

TEST(DeviceReminders, OneThePlayerActedOnIsCancelledAndADeviceWithoutThemGetsNone) {
    for (const bool supported : {true, false}) {
        std::vector<std::string> calls;
        DeviceSpy* device = nullptr;
        GameDriver game({.prepare = [&](GameDriver&) {
            // The factory has to be set before the game creates its manager. The manager takes
            // ownership of the spy, and the plain pointer is kept to send signals through it
            // later.
            Factories::getInstance().devicePushNotificationMng = [&] {
                auto spy = std::make_unique<DeviceSpy>(supported, calls);
                device = spy.get();
                return create<DevicePushNotificationMngImpl>(std::move(spy));
            };
        }});
        game.enterLobby();
        // Those that the login put in place are the account's own.
        const auto byLogin = static_cast<std::ptrdiff_t>(calls.size());
        game.send(PROFILE_COLLECT_BONUS_COLLECT);
        game.send(SERVER_SCRATCHCARD_CONSUME_REQUEST);
        ASSERT_NE(device, nullptr);
        const std::string bonus(PROFILE_COLLECT_BONUS_COLLECT.name());
        const std::string card(SERVER_SCRATCHCARD_CONSUME_REQUEST.name());
        // Stands for the player acting on the card reminder on the device. Only that code is
        // cancelled, and the bonus reminder stays scheduled.
        device->actedOn.emit(card);

        // With support, the calls that the login made are skipped, and the comparison starts at
        // those that followed. Without support, the whole list must be empty, the login included.
        if (supported)
            EXPECT_THAT(std::vector(calls.begin() + byLogin, calls.end()),
                        ElementsAre("schedule " + bonus, "schedule " + card, "cancel " + card));
        else
            EXPECT_THAT(calls, testing::IsEmpty());
    }
}

} // namespace
} // namespace vespry
