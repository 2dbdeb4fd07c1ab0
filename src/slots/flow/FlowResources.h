#pragma once

#include <string>
#include <vector>

namespace vespry {
class MachineDefinition;
}

/// The resource groups of the flow's states, each set in the order in which it is loaded.
namespace vespry::FlowResources {

using Groups = std::vector<std::string>;

/// What the login screen needs.
Groups essential();
/// What every state after the login needs.
Groups common();
Groups gameModeChoice();
Groups lobby();
/// Leaves out what a machine still uses: its loading logo, the HUD and the promotions.
Groups lobbyOnly();
Groups machine(const MachineDefinition& definition);

void load(const Groups& groups);
/// Does nothing in a build that keeps everything loaded.
void unload(const Groups& groups);

} // namespace vespry::FlowResources
