/*
 * Tests the parts that a visit to a machine rests on, without running the game: lowering the bet
 * to what the player can pay, telling extra spins from free ones, and handing out offline
 * powerups. The bet tests start from the same highest bet and vary the balance, either the
 * player's coins or the text of the wallet. The fixture supplies the runtime, the rules and a
 * player for this.
 */
#include "slots/profile/BetableWallet.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/PowerupsSystem.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinitionMng.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PowerupDefinition.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>

namespace vespry {

namespace {

class MachineVisitTest : public testing::Test {
protected:
    /// 500 on each of 20 lines, with the steps 10, 20, 200 and 500.
    static MachinePersistence highestBet() {
        // The index, the coins and the sku name the same step and must be changed together. The
        // full bet is 500 * 20 = 10,000.
        MachinePersistence visit;
        visit.betDefs = rules<BetDefinitionMng>().getBetsUpTo("bet_2");
        visit.mechanicDefinition = findDef<MechanicDefinition>("mechanic_wide");
        visit.betIdx = 3;
        visit.betCoins = 500;
        visit.betSku = "bet_2";
        visit.betLines = 20;
        return visit;
    }

    // Members are constructed in this order, so the runtime and the rules are in place when the
    // player is created.
    TestRuntime mRuntime;
    LoadedRules mRules;
    std::shared_ptr<ProfilePlayer> mPlayer = create<ProfilePlayer>();
};

TEST_F(MachineVisitTest, TheBetComesDownBeforeTheLines) {
    // At 3,999 coins the step 200 would cost 4,000 on 20 lines, so the bet drops to 20 a line. At
    // 75 even 10 a line is too much for 20 lines, and 7 lines for 70 remain. With 9 coins the
    // smallest bet of 10 does not fit, yet the visit is left on it. A balance that is not a number
    // changes nothing.
    const struct {
        double coins;
        bool fits;
        const char* sku;
        int lines;
    } cases[] = {
        {10000, true, "bet_2", 20}, {3999, true, "bet_0", 20},         {75, true, "bet_12", 7},
        {9, false, "bet_12", 1},    {NOT_A_NUMBER, true, "bet_2", 20},
    };
    for (const auto& [coins, fits, sku, lines] : cases) {
        SCOPED_TRACE(coins);
        MachinePersistence visit = highestBet();
        mPlayer->setCoins(coins);
        EXPECT_EQ(visit.testBet(*mPlayer), fits);
        EXPECT_EQ(visit.betSku, sku);
        // Also proves that the index was moved along with the sku.
        EXPECT_EQ(visit.getBet(), visit.betDefs[visit.betIdx]->getValue() * lines);
    }
}

TEST_F(MachineVisitTest, RealMoneyBetsCountInHundredths) {
    // Checked before the wallet gets its text: without a balance no bet fits.
    EXPECT_FALSE(highestBet().testBetBetable(*mPlayer));
    BetableWallet::getInstance().text = R"({"sandbox": {"balance": "4.00"}, "real": {"balance": "900"}})";
    MachinePersistence visit = highestBet();
    EXPECT_TRUE(visit.testBetBetable(*mPlayer));
    // The sandbox balance of 4.00 makes 400 hundredths, which pays exactly 20 on 20 lines. Had the
    // real balance of 900 been read, the highest bet would have stayed.
    EXPECT_EQ(visit.getBet(), 400);
}

TEST_F(MachineVisitTest, OnlyTurboMakesAFreeSpinAnExtraOne) {
    MachinePersistence visit;
    // Both conditions are needed, a free spin left and the right powerup, so each is taken away in
    // turn: no powerup, another powerup, and finally no spins.
    visit.freeSpins = 1;
    EXPECT_FALSE(visit.getFreeSpinIsExtraSpin());
    visit.currentPowerup = findDef<PowerupDefinition>("powerup_01");
    EXPECT_FALSE(visit.getFreeSpinIsExtraSpin());
    visit.currentPowerup = findDef<PowerupDefinition>("powerup_08");
    EXPECT_TRUE(visit.getFreeSpinIsExtraSpin());
    visit.freeSpins = 0;
    EXPECT_FALSE(visit.getFreeSpinIsExtraSpin());
}

TEST_F(MachineVisitTest, OfflinePowerupsCycleThroughTheirList) {
    PowerupsSystem powerups;
    // The two lists of type "A" are joined across the empty "B" between them, and blanks around
    // the JSON are tolerated. The fourth call starts over, giving "1231", while an empty list
    // yields an empty sku.
    powerups.read(Xml::parse(
        R"(<Spins><Powerups type="A"><Powerup>{"sku": "1"}</Powerup><Powerup>{"sku": "2"}</Powerup></Powerups>
        <Powerups type="B"/><Powerups type="A"><Powerup> {"sku": "3"} </Powerup></Powerups></Spins>)",
        "spins"));
    std::string order;
    for (int i = 0; i < 4; ++i)
        order += powerups.getNextPowerup("A");
    EXPECT_EQ(order, "1231");
    EXPECT_EQ(powerups.getNextPowerup("B"), "");
}

} // namespace

} // namespace vespry
