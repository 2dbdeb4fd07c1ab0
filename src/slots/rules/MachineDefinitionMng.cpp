/*
 * Keeps only the machines meant for this platform and picks among them by level. The filter sits
 * in addDef, so the queries need no platform test of their own.
 */
#include "slots/rules/MachineDefinitionMng.h"

#include "core/config/Config.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"

#include <algorithm>
#include <utility>

namespace vespry {

// The definition must be a MachineDefinition whose platform has already been read, because an
// unread one still has the default that suits both platforms.
void MachineDefinitionMng::addDef(const std::shared_ptr<PKDef>& def) {
    const std::string& target = static_cast<const MachineDefinition&>(*def).getTargetPlatform();
    const char* thisPlatform =
        Config::BROWSER ? MachineDefinition::TARGET_PLATFORM_WEB : MachineDefinition::TARGET_PLATFORM_MOBILE;
    if (target == MachineDefinition::TARGET_PLATFORM_BOTH || target == thisPlatform)
        DefinitionMng::addDef(def);
}

MachineDefinitionMng::List MachineDefinitionMng::getDefsSortedByXP() const {
    return sortedBy(select([](const MachineDefinition&) { return true; }),
                    [](const MachineDefinition& machine) { return std::pair(machine.getLevel(), machine.getSku()); });
}

MachineDefinitionMng::Ptr MachineDefinitionMng::getDefByLevel(int level, bool onlyUnlocked,
                                                              const std::vector<std::string>& excludedServices) const {
    // The player stays null unless only unlocked machines are wanted, and a null player turns the
    // lock test below off.
    const auto player = onlyUnlocked ? PersistenceFacade::getInstance().getProfilePlayer() : nullptr;
    const List machines = getDefsSortedByXP();
    // Searches from the highest level down: with levels 1, 5, 5 and 10 and a limit of 7, the
    // second 5 is tried first.
    const auto best = std::find_if(machines.rbegin(), machines.rend(), [&](const Ptr& machine) {
        return machine->getLevel() <= level && std::ranges::count(excludedServices, machine->getService()) == 0 &&
               !(player && player->isMachineLocked(machine->getSku()));
    });
    return best == machines.rend() ? nullptr : *best;
}

} // namespace vespry
