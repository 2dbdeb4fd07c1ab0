#include "ControlsGame.h"

#include "core/config/Config.h"
#include "core/popup/CPopupMng.h"
#include "slots/flow/Factories.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/Balances.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The real-money service's facade, logged in, with a wallet that the test sets.
class LoggedInService : public BetableMng {
public:
    LoggedInService() { mIsAuthorized = true; }
};

/// The real-money controls by touch, over an ordinary machine (no real-money machine has its pictures yet), with the
/// service switched on for them alone. Their spins reach no service: the test reads their requests.
class RealMoneyControls : public testing::Test {
protected:
    static GameOptions options() {
        return {.prepare = [](GameDriver&) {
            Config::USE_BETABLE = true;
            Factories& factories = Factories::getInstance();
            factories.betableMng = creates<LoggedInService>;
            factories.screens.SLOTS_UI_SINGLE_PLAYER = factories.screens.SLOTS_UI_SINGLE_PLAYER_BETABLE;
            setRealMoneyWallet("100");
        }};
    }

    void TearDown() override { Config::USE_BETABLE = false; }

    /// Taps the bet arrows until the bet per line is that many pence, and the lines buttons until there are that many.
    void bet(int pence, int lines) {
        for (int taps = 0; game.visit().betCoins != pence; ++taps) {
            ASSERT_LT(taps, 10);
            game.tap("btn_arrow$coins_right");
        }
        for (int taps = 0; game.visit().betLines != lines; ++taps) {
            ASSERT_LT(taps, 25);
            game.tap("btn_arrow$lines_right");
        }
    }

    static std::string pounds(double pence) { return fmt::format("{:.2f}", pence / 100); }

    ControlsGame game{"000", options()};
    const int allLines = game.player().getGameDefinition()->getAvailableLines();
};

TEST_F(RealMoneyControls, ThePayTableOpensByItselfAndBetsAreShownInPenceAndPounds) {
    EXPECT_TRUE(game.waitUntil([] { return CPopupMng::getPopupCnt() == 1; }, 5));
    EXPECT_TRUE(game.tasks().count(GET_BETABLE_ACCOUNT) > 0);
    game.closePopup();
    game.saveScreenshot("controls_real_money");

    bet(2, allLines);
    EXPECT_EQ(game.text("text_coins_value"), "2");
    EXPECT_EQ(game.text("text_bet_value"), pounds(2 * allLines));
    bet(5, allLines);
    EXPECT_EQ(game.text("text_bet_value"), pounds(5 * allLines));

    // The arrows wrap around both ways.
    const int bets = static_cast<int>(game.visit().betDefs.size());
    game.tap("btn_arrow$coins_left");
    EXPECT_EQ(game.visit().betIdx, 1);
    while (game.visit().betIdx != 0)
        game.tap("btn_arrow$coins_left");
    game.tap("btn_arrow$coins_left");
    EXPECT_EQ(game.visit().betIdx, bets - 1);
    while (game.visit().betLines != 1)
        game.tap("btn_arrow$lines_left");
    game.tap("btn_arrow$lines_left");
    EXPECT_EQ(game.visit().betLines, allLines);
}

TEST_F(RealMoneyControls, TheWalletInPoundsDecidesWhatABetInPenceMayBe) {
    game.closePopup();
    // A penny short of two pence on every line.
    setRealMoneyWallet(pounds(2 * allLines - 1));
    bet(2, allLines);
    game.tasks().clear();
    game.tapReels();
    ASSERT_EQ(game.tasks().count(SPIN_START), 1);
    EXPECT_EQ(game.tasks().last(SPIN_START)["betAmount"].toNumber(), 1) << "lowered to what the wallet covers";
    EXPECT_EQ(game.tasks().last(SPIN_START)["lines"].toInt(), allLines);
    EXPECT_EQ(game.text("text_bet_value"), pounds(allLines));
}

TEST_F(RealMoneyControls, AnEmptyWalletOffersADepositAndAPullToHalfWaySpinsNothing) {
    game.closePopup();
    bet(1, allLines);
    setRealMoneyWallet("0");
    game.tasks().clear();
    game.tapReels();
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);
    EXPECT_EQ(game.tasks().count(PURCHASE_USER_NOT_ENOUGH_COINS_BETABLE), 1);
    EXPECT_EQ(game.visit().betIdx, 0);
    EXPECT_EQ(game.visit().betLines, 1);
    EXPECT_EQ(game.text("text_lines_value"), "1");
    EXPECT_EQ(game.litLines(), std::vector<int>{1});
    game.wait(1);
    if (CPopupMng::getPopupCnt() > 0)
        game.closePopup();

    setRealMoneyWallet("100");
    const Point grip = game.pointOn(*game.get(ControlsGame::LEVER));
    const Rect area = game.get("area_spin")->boundsIn(nullptr);
    game.drag(grip, {grip.x, area.y + area.height / 2}, 1);
    game.wait(0.5);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0) << "the ordinary lever would have spun";
    game.pullLever();
    EXPECT_EQ(game.tasks().count(SPIN_START), 1);
}

} // namespace
} // namespace vespry
