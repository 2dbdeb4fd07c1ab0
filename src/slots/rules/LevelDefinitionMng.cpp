/*
 * Finds a level by number or by experience, without relying on the order of the definitions.
 */
#include "slots/rules/LevelDefinitionMng.h"

#include <algorithm>

namespace vespry {

LevelDefinitionMng::Ptr LevelDefinitionMng::getDefByNumericLevel(int level) const {
    return selectFirst([level](const LevelDefinition& def) { return def.getNumericLevel() == level; });
}

LevelDefinitionMng::Ptr LevelDefinitionMng::getDefByXP(double xp) const {
    const auto minXP = [](const Ptr& level) { return level->getMinXP(); };
    // NaN reaches no level, so it gets the lowest one below.
    const List reached = select([xp](const LevelDefinition& level) { return level.getMinXP() <= xp; });
    if (reached.empty()) {
        const List levels = getDefs();
        return levels.empty() ? nullptr : std::ranges::min(levels, {}, minXP);
    }
    // With starts at 0, 100 and 300, an experience of 150 reaches two levels; the first ends at
    // 100, so the second is taken.
    const auto band = std::ranges::find_if(reached, [xp](const Ptr& level) { return xp < level->getMaxXP(); });
    // Infinite experience lies below no level's end and gets the highest level.
    return band != reached.end() ? *band : std::ranges::max(reached, {}, minXP);
}

} // namespace vespry
