#pragma once

#include "slots/controls/IJackpotPopup.h"
#include "slots/popups/rewards/RewardPopup.h"

#include <memory>

namespace vespry {

class CNumberField;

/// Celebrates a jackpot won on the machine being played. One serves a whole visit, each count starting where the last
/// one ended.
class PopupJackpot final : public RewardPopup, public IJackpotPopup {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupJackpot";

    PopupJackpot() : RewardPopup(RESOURCE_ASSET) {}

    void build();
    /// The count runs whether the popup is open or not.
    void setAmount(int amount) override;

private:
    std::shared_ptr<CNumberField> mAmountNF;
};

} // namespace vespry
