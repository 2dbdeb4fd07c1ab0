#pragma once

#include "slots/popups/GamePopup.h"

#include <string>

namespace vespry {

/// Tells the player that a machine's jackpot is hot, and offers to go to that machine.
class PopupHotJackpot final : public GamePopup {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupHotJackpot";

    PopupHotJackpot(std::string machineSku, double jackpotAmount);

    void build();

private:
    std::string mMachineSku;
    double mJackpotAmount;
};

} // namespace vespry
