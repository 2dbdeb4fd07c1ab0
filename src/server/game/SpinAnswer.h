#pragma once

#include "base/Value.h"
#include "server/odds/Spin.h"

namespace vespry::server {

/// The protocol's spin object, without the balances and the jackpot's amount. The client takes any key that is present
/// for a flag that is set, so those that do not apply are left out.
ValueMap describeSpin(const Machine& machine, const SpinResult& spin);

} // namespace vespry::server
