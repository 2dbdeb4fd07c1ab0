/*
 * Checks how SpinsSystem turns the members of a spin into a Spin, from JSON, from XML and from the
 * rows of a tutorial, and how the finished Spin cycles through its winning lines. Most tests call
 * the static readers directly and run no machine. Only the test of local spins needs a SpinsSystem
 * object, because the place in the round is kept between its calls.
 */
#include "slots/machine/SpinsSystem.h"

#include "ScriptedMachine.h"
#include "base/Xml.h"
#include "slots/rules/MechanicDefinition.h"

#include <cmath>
#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::Each;
using testing::ElementsAre;

// The members are appended behind a fixed top row, so the text has to begin with a comma.
std::shared_ptr<Spin> read(const std::string& members) {
    return SpinsSystem::getSpinFromObject(ScriptedMachine::object(R"("row0":"3,1,4,1,5")" + members));
}

TEST(SpinsSystem, ABareSpinWinsNothingAndKnowsNoBalances) {
    // Values that say nothing read like missing ones: the text "many" gives 0 free spins, the
    // anchor -1 sets no effect, and a jackpot amount of 0 comes out as -1.
    const auto spin = read(R"(,"wilds":"","jackpotAmount":0,"freespins":"many","anc":-1)");
    EXPECT_THAT(spin->row0, ElementsAre(3, 1, 4, 1, 5));
    for (const auto& rows : {spin->wilds, spin->scatters, spin->bonus, spin->row_minus1})
        EXPECT_THAT(rows, Each(-1));
    EXPECT_EQ(spin->effect, Reel::EFFECT_NONE);
    EXPECT_EQ(spin->jackpotAmount, -1);
    EXPECT_EQ(spin->freeSpins, 0);
    // An unknown balance is NaN, which equals nothing, itself included, so it takes isnan to find
    // it.
    EXPECT_TRUE(std::isnan(spin->finalBalance) && std::isnan(spin->finalXPBalance));
    EXPECT_FALSE(spin->getNextWinningLine());
}

TEST(SpinsSystem, ShortAndBadListsReadAsZeroAndLongOnesAreCut) {
    // Missing places are filled with 0 and not with -1, so "-1,x" becomes -1,0,0,0,0 and its four
    // zeros count as scatters.
    const auto spin = read(R"(,"scatters":"-1,x","of":"1,0,0,0,-2,9")");
    EXPECT_THAT(spin->scatters, ElementsAre(-1, 0, 0, 0, 0));
    EXPECT_EQ(spin->numScatters, 4);
    EXPECT_THAT(spin->offset, ElementsAre(1, 0, 0, 0, -2));
}

TEST(SpinsSystem, TheAnchorMarksTheOtherReelsAndYieldsToTheTwister) {
    // The anchored reel gets the 0 and the others the 1, the reverse of the twister below, which
    // marks its own reel.
    EXPECT_THAT(read(R"(,"anc":"0")")->anchor, ElementsAre(0, 1, 1, 1, 1));
    EXPECT_EQ(read(R"(,"anc":0)")->effect, Reel::EFFECT_ANCHOR);
    const auto both = read(R"(,"anc":0,"twist":3)");
    EXPECT_EQ(both->effect, Reel::EFFECT_TWIST);
    EXPECT_THAT(both->twister, ElementsAre(0, 0, 0, 1, 0));
}

TEST(SpinsSystem, ScatterAndBonusFollowThePayLinesInTheCycle) {
    // Prize B has no amount and reads as 0. The prizes stay at two entries while the cycle grows
    // to four, so an index into the cycle may lie beyond the prizes.
    const auto spin = read(R"(,"prizes":[{"betline":"A","prize":"5"},{"betline":"B"}],"freespins":"3",
        "scatters":"0,1,2,-1,-1","isbonus":"false","jackpotWin":1,"jackpotAmount":900,"winner":{"name":"Ada"})");
    EXPECT_THAT(spin->winningLines, ElementsAre("A", "B", "scatter", "bonus"));
    EXPECT_THAT(spin->prizes, ElementsAre(5, 0));
    EXPECT_EQ(spin->playableStages, 1);
    EXPECT_TRUE(spin->jackpotWin);
    EXPECT_EQ(spin->jackpotAmount, 900);
    EXPECT_EQ(spin->jackpotWinnerData["name"].toText(), "Ada");
    EXPECT_EQ(spin->getNextWinningLine(), "A");
    // Asking for a line by index also moves the cycle there: after index 2 comes "bonus" at index
    // 3, and then the cycle wraps to "A".
    EXPECT_EQ(spin->getWinningLine(2), "scatter");
    EXPECT_EQ(spin->getNextWinningLine(), "bonus");
    EXPECT_EQ(spin->getNextWinningLine(), "A");

    // Two scatters stay out of the cycle, where three got in, but the free spins are kept.
    const auto twoScatters = read(R"(,"freespins":3,"scatters":"0,1,-1,-1,-1")");
    EXPECT_TRUE(twoScatters->winningLines.empty());
    EXPECT_EQ(twoScatters->freeSpins, 3);
}

TEST(SpinsSystem, LocalSpinsComeRoundAgainAsNew) {
    SpinsSystem system;
    system.readSpins(Xml::parse(R"(<Spins><Game reels="9"><Spin> {"row0":"1,0"} </Spin><Spin>{"row0":"7"}</Spin></Game>
                                   <Powerups/><Game><Spin>{"row0":"2,0"}</Spin></Game></Spins>)",
                                "spins"));
    // The argument selects spins by the length of their row: two of them have two numbers and take
    // turns, across both games and in spite of the reels attribute. None has five, so that request
    // throws.
    const auto first = system.getNextSpin(2);
    first->powerupSku = "powerup_01";
    EXPECT_EQ(system.getNextSpin(2)->row0[0], 2);
    EXPECT_EQ(system.getNextSpin(2), first);
    // The round hands out the same object again, so what its last turn left on it has to be
    // cleared first.
    EXPECT_FALSE(first->powerupSku);
    EXPECT_THROW(system.getNextSpin(5), std::logic_error);
    EXPECT_THROW(system.getNextTutorialSpin(), std::logic_error);
}

TEST(SpinsSystem, ATutorialSpinFindsItsSpecialSymbolsInItsRows) {
    const auto spin = SpinsSystem::getTutorialSpinFromObject(
        ScriptedMachine::object(R"("frow0":"11,4,9,3,11","frow1":"0,11,9,10,11","frow2":"5,0,1,5,8",
                                   "isbonus":true,"bonusprize":60,"playablestages":3,"freespins":5)"),
        *create<MechanicDefinition>());
    // An entry is the row in which the reel shows the symbol, here 11 for the bonus and 10 for the
    // wild. The fifth reel has an 11 in rows 0 and 1: the upper one is reported, and the reel
    // counts once, which makes 3.
    EXPECT_THAT(spin->bonus, ElementsAre(0, 1, -1, -1, 0));
    EXPECT_THAT(spin->wilds, ElementsAre(-1, -1, -1, 1, -1));
    EXPECT_EQ(spin->numBonus, 3);
    EXPECT_THAT(spin->winningLines, ElementsAre("bonus"));
    EXPECT_EQ(spin->bonusPrize, 60);
    EXPECT_EQ(spin->freeSpins, 0);
}

TEST(SpinsSystem, RefusesWhatIsNoSpin) {
    EXPECT_THROW(SpinsSystem::getSpinFromObject(ValueMap{{"coins", 5}}), SpinError);
    EXPECT_THROW(SpinsSystem::getSpinFromXML({}), SpinError);
    // A tutorial row of four numbers is refused, whereas the short lists of an ordinary spin are
    // filled up.
    const Value shortRow = ValueMap{{"frow0", "1,2,3,4,5"}, {"frow1", "1,2,3,4"}, {"frow2", "1,2,3,4,5"}};
    EXPECT_THROW(SpinsSystem::getTutorialSpinFromObject(shortRow, *create<MechanicDefinition>()), SpinError);
}

} // namespace
} // namespace vespry
