#pragma once

#include "server/rules/GameRules.h"

#include <cstdint>
#include <string>

namespace vespry::server {

/// Markdown tables of every machine's odds and of what each power-up adds. What cannot be worked out exactly is
/// simulated over `spins` paid spins.
std::string oddsReport(const GameRules& rules, int spins, std::uint64_t seed);

/// A Markdown table of the balances after each of the tutorial's spins, as the server books them.
std::string tutorialReport(const GameRules& rules);

} // namespace vespry::server
