#pragma once

#include "base/Numbers.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class BetDefinition;
class MechanicDefinition;
class PowerupDefinition;
class Profile;
class ProfilePlayer;

/// The state of one visit to a machine, shared by the machine, its controls, the HUD and the connector. The flow makes
/// a new one for every visit.
class MachinePersistence {
public:
    /// The total bet.
    double getBet() const { return static_cast<double>(betCoins) * betLines; }
    /// Whether the free spins are the extra ones of the turbo power-up.
    bool getFreeSpinIsExtraSpin() const;

    /// Lowers the bet per line, and then the lines, until the coins cover the bet. False when not even one line at the
    /// lowest step can be paid.
    bool testBet(const Profile& profile);
    /// The same against the real-money balance.
    bool testBetBetable(const ProfilePlayer& player);

    /// The machine plays scripted spins and asks the server for none.
    bool getTutorialMode() const { return mTutorialMode; }
    void setTutorialMode(bool on) { mTutorialMode = on; }

    int freeSpins = 0;
    /// The wager that free spins left from an earlier visit pay at, as the machine opens; 0 lines for none.
    int freeSpinsLines = 0;
    std::string freeSpinsBet;
    /// The steps on offer, lowest first.
    std::vector<std::shared_ptr<const BetDefinition>> betDefs;
    int betIdx = 0;
    /// Per line.
    int betCoins = 0;
    std::string betSku;
    int betLines = 1;
    std::shared_ptr<const MechanicDefinition> mechanicDefinition;

    bool isSpinning = false;
    bool autoSpin = false;
    bool autoSpinWarningShown = false;
    std::shared_ptr<const PowerupDefinition> currentPowerup;
    /// The running factor of the incremental multiplier.
    double currentPowerupMultiplier = 1;
    /// Of the last winner that was announced; -1 for none.
    double jackpotLastWinnerTimestamp = -1;

    // The request of a spin that has not ended, kept to be sent again after a new login
    bool lastSpinAvailable = false;
    int lastSpinLines = 0;
    std::string lastSpinBet;
    double lastSpinBetAmount = NOT_A_NUMBER;
    std::string lastSpinMechanic;
    std::string lastSpinMachine;
    bool lastSpinIsMaxbet = false;

private:
    bool fitBet(double balance, double betsPerUnit);

    bool mTutorialMode = false;
};

} // namespace vespry
