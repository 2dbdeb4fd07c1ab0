#include "journeys/SocialLockWatch.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr double SETTLING_SECONDS = 1.5;
constexpr double FRIENDS_LATE_SECONDS = 25;
constexpr char FRIENDS_SERVLET[] = "api/social/getNeighbourInfo";

/// A guest's game held to the watch from its start, whose first friends list comes late if asked, connected to the
/// social account, whose invitation's dialog is open behind the social lock. `atTheGuestsAnswer` runs in the frame in
/// which the guest's friends list ends, before the watch looks at that frame.
class WatchedGame : public GameDriver {
public:
    explicit WatchedGame(bool guestsFriendsLate)
        : GameDriver({.prepare = [guestsFriendsLate](GameDriver& driver) {
              LobbyWalk::withoutGreetings(driver);
              if (guestsFriendsLate)
                  driver.network().delayNextReply(FRIENDS_SERVLET, FRIENDS_LATE_SECONDS * 1000);
          }}) {
        watch.attach(*this);
        stepped.connect(lifetime(), [this](double seconds) {
            if (mGuestsFriends && !network().isUnderWay(*mGuestsFriends) && atTheGuestsAnswer)
                std::exchange(atTheGuestsAnswer, nullptr)();
            watch.advance(seconds, false);
        });
        LobbyWalk::logIn(*this);
        const auto& requests = network().requests();
        for (std::size_t number = 0; number < requests.size() && !mGuestsFriends; ++number) {
            if (requests[number].url.find(FRIENDS_SERVLET) != std::string::npos)
                mGuestsFriends = number;
        }
        LobbyWalk::changeAccount(*this);
        tap("btn_social");
        waitForPopup(SlotsComponentName::POPUP_SOCIAL);
        tap("tab_" + std::to_string(SocialTab::FRIENDS));
        wait(SETTLING_SECONDS);
        tap("btn_invite_friends");
        waitFor(SimulatedDialogs::NAME);
    }

    bool guestsFriendsUnderWay() const { return mGuestsFriends && network().isUnderWay(*mGuestsFriends); }
    bool isLocked() const { return isShown(SlotsComponentName::SCREEN_LOCK); }

    SocialLockWatch watch;
    std::function<void()> atTheGuestsAnswer;

private:
    std::optional<std::size_t> mGuestsFriends;
};

// Within one account the friends list's answer lifts the social lock, whatever else waits behind it; the late answer of
// an account left may not lift the lock of the account logged in. The game keeps the lock on the guest's road, so one
// row lifts it by hand in the frame of the guest's answer, as the game once did.
TEST(SocialLockWatch, TellsALiftByAnAnswerOfAnAccountLeftOnly) {
    const struct {
        const char* road;
        bool guestsFriendsLate;
        std::function<void(WatchedGame&)> meanwhile;
        bool lockStays;
        bool told;
    } roads[] = {
        {"the guest's friends come late", true, [](WatchedGame&) {}, true, false},
        {"the guest's friends come late and lift the lock", true,
         [](WatchedGame& game) {
             game.atTheGuestsAnswer = [&game] { ScreenLockHolder::hide(game, ScreenLockHolder::SOCIAL); };
         },
         false, true},
        {"the social account's own friends list comes", false, [](WatchedGame& game) { game.send(SERVER_FRIENDS_BAR); },
         false, false},
    };
    for (const auto& each : roads) {
        SCOPED_TRACE(each.road);
        WatchedGame game(each.guestsFriendsLate);
        ASSERT_TRUE(LobbyWalk::isSocial());
        ASSERT_TRUE(game.isLocked());
        ASSERT_EQ(game.guestsFriendsUnderWay(), each.guestsFriendsLate);
        each.meanwhile(game);
        ASSERT_TRUE(game.waitUntil([&] { return !game.guestsFriendsUnderWay(); }, FRIENDS_LATE_SECONDS));
        game.wait(SETTLING_SECONDS);
        ASSERT_TRUE(game.isShown(SimulatedDialogs::NAME)) << "the invitation waits still";
        EXPECT_EQ(game.isLocked(), each.lockStays);
        const auto broken = game.watch.takeBroken();
        if (each.told) {
            EXPECT_THAT(broken, testing::Optional(
                                    testing::HasSubstr("lifted as " + std::string(FRIENDS_SERVLET) + " of account ")));
            EXPECT_THAT(broken, testing::Optional(testing::HasSubstr("the dialog of the social network is open")));
        } else {
            EXPECT_EQ(broken, std::nullopt);
        }
    }
}

} // namespace
} // namespace vespry
