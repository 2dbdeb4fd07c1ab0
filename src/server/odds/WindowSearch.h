#pragma once

#include "server/odds/ForcedSpin.h"
#include "server/odds/Window.h"

namespace vespry::server {

/// A random window that shows what is wanted on the first `lines` lines; a win of `bigWin` bets per line is big.
/// Throws a `ServerError` when the machine cannot show it.
Window findWindow(const Machine& machine, int lines, const ForcedSpin& wanted, int bigWin, Random& random);

} // namespace vespry::server
