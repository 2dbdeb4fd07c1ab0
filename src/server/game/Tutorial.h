#pragma once

#include "server/rules/GameRules.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry::server {

/// Books the tutorial's scripted spins as the client has booked them on its own: stakes, wins, the power-up, the bonus
/// game played to its end, and experience. After each spin `reachLevel` is told the level that the experience is at.
void replayTutorial(const GameRules& rules, Player& player, const std::function<void(const Level&)>& reachLevel);

/// One line for each scripted spin whose prizes are not those that its symbols win.
std::vector<std::string> checkTutorial(const GameRules& rules);

} // namespace vespry::server
