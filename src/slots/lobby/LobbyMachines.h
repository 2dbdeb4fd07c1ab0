#pragma once

#include "slots/lobby/LobbyShared.h"

/// Which machines the lobby offers to the logged player.
namespace vespry::LobbyMachines {

/// In the order of the cards; the last entry is the coming-soon card's.
MachineList list();
/// The entry that the lobby opens on: the machine last unlocked, else the best for the player's level.
MachinePtr chooseFirstShown(const MachineList& machines);

} // namespace vespry::LobbyMachines
