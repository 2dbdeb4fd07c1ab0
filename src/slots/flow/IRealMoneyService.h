#pragma once

namespace vespry {

/// What the flow asks of the component named BETABLE_MNG.
class IRealMoneyService {
public:
    virtual ~IRealMoneyService() = default;

    /// Whether this player may choose to play for real money.
    virtual bool checkIsApplicableForBetable() const = 0;
};

} // namespace vespry
