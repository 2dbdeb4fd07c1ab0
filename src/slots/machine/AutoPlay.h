#pragma once

#include <memory>

namespace vespry {

class CMessageCenter;
class CPopup;
struct MachineVisit;

/// Starts the spins that the player does not: free spins, and paid ones while auto-spin is on.
class AutoPlay {
public:
    explicit AutoPlay(const MachineVisit& visit) : mVisit(visit) {}

    /// Opens the popup for a new series of free spins; the first one waits until it has closed.
    void announceFreeSpins(CMessageCenter* center);
    /// For free spins that the machine opens with. The popup waits for the first step, when the loading screen has
    /// gone.
    void announceAtNextStep() { mMustAnnounce = true; }
    /// One step of an idle machine.
    void step(CMessageCenter* center);

private:
    void startFreeSpin() const;
    void startAutoSpin() const;

    const MachineVisit& mVisit;
    std::shared_ptr<CPopup> mFreeSpinsPopup;
    bool mMustAnnounce = false;
};

} // namespace vespry
