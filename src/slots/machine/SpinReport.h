#pragma once

namespace vespry {

class Spin;
struct MachineVisit;

/// The accounts of a spin whose reels have stopped: what it pays under the active power-up, and the balances after it.
class SpinReport {
public:
    /// Books the spin on the visit's free spins and on its running multiplier.
    SpinReport(const MachineVisit& visit, Spin& spin);

    /// SPIN_END_JACKPOT if it is due, then SPIN_END.
    void announce() const;
    void track(bool isMaxBet) const;

private:
    void applyPowerup();
    void applyIncrementalMultiplier();
    double finalBalance() const;
    double finalXPBalance() const;

    const MachineVisit& mVisit;
    Spin& mSpin;
    bool mIsRealMoney;
    /// In coins, before the multiplier.
    double mIncome;
    double mIncomeMult = 1;
    bool mRefunded = false;
};

} // namespace vespry
