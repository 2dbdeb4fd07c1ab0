#pragma once

namespace vespry {

/// What the machine's controls ask of the popup that announces a won jackpot.
class IJackpotPopup {
public:
    virtual ~IJackpotPopup() = default;

    virtual void setAmount(int amount) = 0;
};

} // namespace vespry
