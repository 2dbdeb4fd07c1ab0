/*
 * Finds a player's level by experience or by number.
 */
#include "server/rules/GameRules.h"

#include <algorithm>

namespace vespry::server {

const Level& GameRules::levelByXp(std::int64_t xp) const {
    // Counts the levels already reached: with minimums of 0, 100 and 250, 100 xp gives level 2.
    return level(static_cast<int>(std::ranges::upper_bound(levels, xp, {}, &Level::minXp) - levels.begin()));
}

const Level& GameRules::level(int number) const {
    return levels[std::clamp(number, 1, static_cast<int>(levels.size())) - 1];
}

} // namespace vespry::server
