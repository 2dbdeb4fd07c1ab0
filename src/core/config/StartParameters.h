#pragma once

#include "base/Singleton.h"
#include "base/Value.h"

namespace vespry {

/// What the root hands to the game at start, shared by all of it. The login adds to it later.
class StartParameters : public Singleton<StartParameters> {
public:
    ValueMap flashVars;
    /// The game has come back to the foreground from the real-money deposit page.
    bool isActivateForBetableDeposit = false;

private:
    friend class Singleton<StartParameters>;
    StartParameters() = default;
};

/// `flashVars().get("locale")`
inline ValueMap& flashVars() {
    return StartParameters::getInstance().flashVars;
}

} // namespace vespry
