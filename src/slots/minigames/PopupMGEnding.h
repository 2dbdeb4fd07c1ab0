#pragma once

#include "slots/minigames/PopupMG.h"

namespace vespry {

/// Sums up a bonus game that was played: the points, the multiplier that the bonus symbols earned, and the total.
class PopupMGEnding : public PopupMG {
public:
    /// `win` and `multiplier` are rounded down.
    PopupMGEnding(std::string machineName, std::string skin, int symbols, double win, double multiplier,
                  bool goodEnding);

protected:
    void onCreate() override;

private:
    std::shared_ptr<Sprite> buildSymbols(const CLayoutArea& area) const;

    int mSymbols;
    double mWin;
    int mMultiplier;
    bool mGoodEnding;
};

} // namespace vespry
