#pragma once

#include "slots/popups/rewards/RewardPopup.h"

#include <functional>
#include <memory>

namespace vespry {

class CNumberField;

/// Celebrates a jackpot won on the machine being played. One serves a whole visit, each count starting where the last
/// one ended.
class PopupJackpot final : public RewardPopup {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupJackpot";

    PopupJackpot() : RewardPopup(RESOURCE_ASSET) {}

    void build();
    /// The count runs whether the popup is open or not.
    void setAmount(double amount);
    /// Called each time the popup has closed.
    void setOnCloseCB(const Lifetime& owner, std::function<void()> callback) {
        setCloseButtonCB(owner, std::move(callback));
    }

private:
    std::shared_ptr<CNumberField> mAmountNF;
};

} // namespace vespry
