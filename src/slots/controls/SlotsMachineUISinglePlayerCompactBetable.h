#pragma once

#include "slots/controls/ISlotsMachineUI.h"

#include <string>

namespace vespry {

/// The controls of a real-money machine. Bets are in pence and totals in pounds; there is no jackpot and no power-up.
class SlotsMachineUISinglePlayerCompactBetable final : public ISlotsMachineUI {
public:
    explicit SlotsMachineUISinglePlayerCompactBetable(const std::string& machineSku, std::string name = DEFAULT_NAME);

private:
    void extendedBegin() override;
    void extendedUpdate(int) override {}

    void buildButtons() override;
    void buildTexts() override;
    void buildNumbers() override { addBetFields(); }
    double leverPullY(const Rect& leverArea) const override { return leverArea.height; }

    void setBetDefinitions() override;
    std::string defaultBetSku() const override { return "bet_1_betable"; }
    double money() const override;
    bool testBet() override;
    void showTotalBet() override;
    void onSpinRefused() override;
};

} // namespace vespry
