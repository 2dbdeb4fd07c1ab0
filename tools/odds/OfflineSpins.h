#pragma once

#include "server/rules/GameRules.h"

#include <string>

namespace vespry::server {

/// The text of data/userdata/spins.xml, the spins and power-ups of play without a server. Every machine plays the one
/// list, so each spin in it shows and wins the same on all of them. The same rules always give the same text.
std::string offlineSpins(const GameRules& rules);

} // namespace vespry::server
