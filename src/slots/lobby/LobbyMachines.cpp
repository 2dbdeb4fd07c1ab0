/*
 * Builds the list of cards that the lobby shows and picks the entry it opens on. The closing null
 * keeps the list from being empty, so the choice can fall back on front(). Both functions ask
 * Lobby::isRealMoneyApplicable(), so that the suggestion by level agrees with what the list keeps.
 */
#include "slots/lobby/LobbyMachines.h"

#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/SettingsDef.h"

namespace vespry::LobbyMachines {

MachineList list() {
    MachineList machines = rules<MachineDefinitionMng>().getDefsSortByOrder();
    if (!Lobby::isRealMoneyApplicable())
        std::erase_if(machines, [](const MachinePtr& machine) { return machine->isBetable(); });
    machines.push_back(nullptr);
    return machines;
}

MachinePtr chooseFirstShown(const MachineList& machines) {
    const ProfilePlayer& player = Lobby::player();
    if (!player.mTutorialComplete)
        return machines.front();

    std::vector<std::string> excludedServices;
    // A player bound for the slots service gets no real-money suggestion by level, even where
    // list() keeps such machines.
    if (!Lobby::isRealMoneyApplicable() || player.gotoService() == MachineDefinition::SERVICE_SLOTS)
        excludedServices.emplace_back(MachineDefinition::SERVICE_BETABLE);

    // In order of preference: a candidate that is null or was filtered from the list gives way to
    // the next one.
    const MachinePtr candidates[] = {
        player.getLobbySelectedMachine(),
        rules<MachineDefinitionMng>().getDefByLevel(player.getXPLevel(), true, excludedServices),
        findDef<MachineDefinition>(PersistenceFacade::getInstance().getSettings()->getStartMachineSku()),
    };
    // By sku, because the profile's machine may date from before the rules were read again.
    for (const MachinePtr& candidate : candidates) {
        for (const MachinePtr& machine : machines) {
            if (candidate && machine && machine->getSku() == candidate->getSku())
                return machine;
        }
    }
    return machines.front();
}

} // namespace vespry::LobbyMachines
