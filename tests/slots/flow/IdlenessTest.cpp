#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/rules/SettingsDef.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "texts/common.h"

#include <gtest/gtest.h>
#include <string>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The whole game in the lobby, left alone for as long as the game waits before it asks "Still there?".
class IdleLobby : public GameDriver {
public:
    IdleLobby() : GameDriver(LobbyWalk::skippingGreetings({})) {
        LobbyWalk::logIn(*this);
        wait(1);
    }

    /// The game's own interval, and a little more.
    void idlePastTheInterval() { wait(PersistenceFacade::getInstance().getSettings()->getInactivityInterval() + 1); }
    bool asksStillThere() const {
        return showsText(CTextMng::getInstance().getText(TextIDs::TID_GEN_IDLE_POPUP_TITLE));
    }
    bool isLocked() const { return isShown(SlotsComponentName::SCREEN_LOCK); }
    /// "Still there?" is the only popup with a close button in the lobby.
    void answerStillThere() {
        tap("btn_close");
        waitUntilGone("btn_close");
        // The lobby comes back from under the popup's shade.
        wait(1);
    }
    /// Answered, it comes again after as long, and answered again the game goes on.
    void expectAskedAgainAfterIdleness() {
        idlePastTheInterval();
        ASSERT_TRUE(asksStillThere());
        EXPECT_TRUE(canTap("btn_close"));
        EXPECT_EQ(flow().state(), SlotsFlow::STATE_PAUSED);
        answerStillThere();
        EXPECT_EQ(flow().state(), SlotsFlow::STATE_MENU);
    }
};

// A lock is up while a request is under way, and the player waits for the game behind it, however long that takes:
// "Still there?" is not asked then, and when it was asked before, the lock lifts the pause that would stop the request.
// Either way the lock lifts when the request ends, and the lobby answers touches.
TEST(Idleness, NoWaitBehindTheLockEndsInAPause) {
    struct Case {
        const char* what;
        bool askedBefore;
    };
    for (const Case& asked : {Case{"idle behind the lock", false}, Case{"locked while asked", true}}) {
        SCOPED_TRACE(asked.what);
        IdleLobby game;
        if (asked.askedBefore) {
            game.idlePastTheInterval();
            ASSERT_TRUE(game.asksStillThere());
        }
        game.send(SCREEN_LOCK_SHOW);
        game.idlePastTheInterval();
        EXPECT_NE(game.flow().state(), SlotsFlow::STATE_PAUSED);
        game.send(SCREEN_LOCK_HIDE);
        game.wait(1);
        EXPECT_FALSE(game.isLocked());
        EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
        EXPECT_EQ(game.asksStillThere(), asked.askedBefore);
        if (asked.askedBefore) {
            // Left unanswered, it asks no second time over itself, and the game waits under it again.
            game.idlePastTheInterval();
            EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_PAUSED);
            EXPECT_EQ(CPopupMng::getPopupCnt(), 1);
            game.answerStillThere();
        }
        EXPECT_TRUE(game.canTap("btn_preferences"));
        game.expectAskedAgainAfterIdleness();
    }
}

// Escape leaves from every screen, also from one that waits for something that may never come: an answer of the
// player, or the server's to the lobby being loaded.
TEST(Idleness, EscapeLeavesBehindStillThereAndWhileALoadingPhaseWaits) {
    constexpr double LEAVING_SECONDS = 2;
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "asked");
        IdleLobby game;
        if (loading) {
            game.network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{}; });
            game.send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
            game.waitForState(SlotsFlow::STATE_LOADING);
        } else {
            game.idlePastTheInterval();
            ASSERT_TRUE(game.asksStillThere());
        }
        game.wait(LEAVING_SECONDS);
        ASSERT_EQ(game.flow().state(), loading ? SlotsFlow::STATE_LOADING : SlotsFlow::STATE_PAUSED);
        game.pressKey(KeyCode::BACK);
        game.wait(LEAVING_SECONDS);
        EXPECT_EQ(game.runtime().exitStatus(), 0);
    }
}

// A reply or a tap that asks for another screen in the same frame as Escape does not keep the player in the game.
TEST(Idleness, EscapeLeavesThoughAnotherScreenIsAskedForInTheSameFrame) {
    IdleLobby game;
    bool overruled = false;
    game.messageCenter().sending.connect(game.lifetime(), [&](Task task, const CNotificationData* data) {
        // Escape asks the flow to leave as it is pressed, before anyone hears the key.
        if (task == KEY_DOWN && (*data)["keyCode"].toInt() == static_cast<int>(KeyCode::BACK) && !overruled) {
            overruled = true;
            game.send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
        }
    });
    game.pressKey(KeyCode::BACK);
    game.wait(2);
    ASSERT_TRUE(overruled);
    EXPECT_EQ(game.runtime().exitStatus(), 0);
}

} // namespace
} // namespace vespry
