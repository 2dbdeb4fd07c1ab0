#include "core/notification/CNotificationTask.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/lobby/ScreenLockComponent.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gtest/gtest.h>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr double SETTLING_SECONDS = 1;

bool isLocked(const GameDriver& game) {
    return game.isShown(SlotsComponentName::SCREEN_LOCK);
}

/// A game whose first lobby's friends answer comes `seconds` late.
GameOptions friendsLate(double seconds) {
    return {.prepare = [seconds](GameDriver& driver) {
        LobbyWalk::withoutGreetings(driver);
        driver.network().delayNextReply("api/social/getNeighbourInfo", seconds * 1000);
    }};
}

/// One show or hide of the lock, by a holder or, where that is null, by a task that names none.
struct LockStep {
    bool show;
    const char* holder;
};

struct HoldCase {
    const char* what;
    std::vector<LockStep> steps;
    bool locked;
};

// What one holder shows, only its own end lifts, and the lock goes once nobody waits behind it. For each holder, the
// last task wins; a lost session lifts it for all.
TEST(ScreenLock, StaysWhileAnyOfItsHoldersWaits) {
    using namespace ScreenLockHolder;
    const HoldCase cases[] = {
        {"another's end", {{true, ACCOUNT_CHANGE}, {false, SOCIAL}}, true},
        {"its own end", {{true, ACCOUNT_CHANGE}, {false, ACCOUNT_CHANGE}}, false},
        {"one of two ends", {{true, ACCOUNT_CHANGE}, {true, SOCIAL}, {false, ACCOUNT_CHANGE}}, true},
        {"both end", {{true, RELOAD}, {true, SOCIAL}, {false, SOCIAL}, {false, RELOAD}}, false},
        {"shown twice, ended once", {{true, SOCIAL}, {true, SOCIAL}, {false, SOCIAL}}, false},
        {"shown again after its end", {{true, SOCIAL}, {false, SOCIAL}, {true, SOCIAL}}, true},
        {"a lost session", {{true, ACCOUNT_CHANGE}, {true, RESTORE}, {true, nullptr}, {false, EVERY}}, false},
        {"unnamed, and a holder's end", {{true, nullptr}, {false, RELOAD}}, true},
        {"unnamed", {{true, RESTORE}, {false, RESTORE}, {true, nullptr}, {false, nullptr}}, false},
    };
    for (const HoldCase& held : cases) {
        SCOPED_TRACE(held.what);
        LobbyGame game;
        for (const auto& [show, holder] : held.steps) {
            if (holder)
                (show ? ScreenLockHolder::show : ScreenLockHolder::hide)(game, holder);
            else
                game.send(show ? SCREEN_LOCK_SHOW : SCREEN_LOCK_HIDE);
        }
        game.wait(2 * ScreenLockComponent::FADE_SECONDS);
        EXPECT_EQ(isLocked(game), held.locked);
        EXPECT_EQ(game.component<ScreenLockComponent>(SlotsComponentName::SCREEN_LOCK).isScreenLocked(), held.locked);
    }
}

// The guest's friends, asked for as its lobby began, come late, while the player connects the social account and
// its dialog is still open: they end their own request, and the lock of the change stays up until the new login has
// answered.
TEST(ScreenLock, ALateAnswerOfTheOldAccountLeavesTheLockOfAChangeUnderWay) {
    constexpr double FRIENDS_LATE_SECONDS = 8;
    GameDriver game(friendsLate(FRIENDS_LATE_SECONDS));
    LobbyWalk::logIn(game);
    game.tap("btn_preferences");
    game.waitFor(SlotsComponentName::POPUP_PREFERENCES);
    game.wait(SETTLING_SECONDS);
    game.tap("btn_fb_connect");
    game.wait(SETTLING_SECONDS);
    game.tap("btn_common_l");
    game.waitFor("ServiceDialog");
    const int hidden = game.tasks().count(SCREEN_LOCK_HIDE);

    game.wait(FRIENDS_LATE_SECONDS);
    EXPECT_GT(game.tasks().count(SCREEN_LOCK_HIDE), hidden) << "the friends' answer came";
    EXPECT_TRUE(isLocked(game));
    game.saveScreenshot("lock_of_a_change_under_way");
    game.tap("ServiceDialog/btn_accept");
    game.waitForState(SlotsFlow::STATE_LOADING);
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(SETTLING_SECONDS);
    EXPECT_TRUE(LobbyWalk::isSocial());
    EXPECT_FALSE(isLocked(game));
}

// The guest's friends come late, after the player has connected the social account and, in its lobby, opened an
// invitation whose dialog is still open. Their answer is the guest's and ends nothing of the social account: the lock
// of the invitation stays until its dialog is answered.
TEST(ScreenLock, ALateAnswerOfTheOldAccountLeavesTheLockOfTheNewAccountsRequest) {
    constexpr double FRIENDS_LATE_SECONDS = 25;
    GameDriver game(friendsLate(FRIENDS_LATE_SECONDS));
    LobbyWalk::logIn(game);
    LobbyWalk::changeAccount(game);
    ASSERT_TRUE(LobbyWalk::isSocial());
    game.tap("btn_social");
    game.waitForPopup(SlotsComponentName::POPUP_SOCIAL);
    game.tap("tab_" + std::to_string(SocialTab::FRIENDS));
    game.wait(SETTLING_SECONDS);
    game.tap("btn_invite_friends");
    game.waitFor("ServiceDialog");
    ASSERT_TRUE(isLocked(game));
    ASSERT_GT(game.network().pending(), 0u) << "the guest's friends are still to come";

    ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; }, FRIENDS_LATE_SECONDS));
    game.wait(SETTLING_SECONDS);
    EXPECT_TRUE(isLocked(game)) << "the guest's answer lifted the social account's lock";
    game.tap("ServiceDialog/btn_cancel");
    EXPECT_TRUE(game.waitUntil([&] { return !isLocked(game); })) << "the invitation's end lifts it";
}

} // namespace
} // namespace vespry
