/*
 * Answers whether a bet can be paid and lowers it until it can, changing the visit's bet fields in
 * place. They stay lowered even when the answer is no.
 */
#include "slots/profile/MachinePersistence.h"

#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"

namespace vespry {

bool MachinePersistence::getFreeSpinIsExtraSpin() const {
    return freeSpins > 0 && currentPowerup && currentPowerup->getEffect() == PowerupDefinitionMng::POWERUP_EFFECT_TURBO;
}

bool MachinePersistence::testBet(const Profile& profile) {
    return fitBet(profile.getCoins(), 1);
}

bool MachinePersistence::testBetBetable(const ProfilePlayer& player) {
    constexpr double CENTS = 100;
    // The wallet counts whole units and the bet counts cents, so a bet of 250 needs a balance of
    // 2.5.
    return fitBet(player.getBetWallet(), CENTS);
}

bool MachinePersistence::fitBet(double balance, double betsPerUnit) {
    const int lineCount = mechanicDefinition ? static_cast<int>(mechanicDefinition->getLines().size()) : betLines;
    while (getBet() / betsPerUnit > balance) {
        if (!betDefs.empty() && betCoins > toInt(betDefs.front()->getValue())) {
            betIdx = wrapIndex(betIdx - 1, static_cast<int>(betDefs.size()));
            betCoins = toInt(betDefs[betIdx]->getValue());
            betSku = betDefs[betIdx]->getSku();
        } else if (betLines > 1) {
            // Lines count from 1 and wrapIndex() from 0: of 20 lines, 5 becomes index 3 and so 4
            // lines.
            betLines = wrapIndex(betLines - 2, lineCount) + 1;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace vespry
