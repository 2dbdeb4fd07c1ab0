/*
 * Composes the lists of asset group names for the flow's states and hands such lists to the
 * resource manager. The list functions work only from constants, build flags and the machine's
 * definition, and they load nothing themselves. load() and unload() then walk a given list from
 * front to back, one manager call per name.
 */
#include "slots/flow/FlowResources.h"

#include "core/config/Config.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "platform/SystemMemory.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry::FlowResources {

using namespace ResourceConstants;

namespace {

std::string lobbyMusic() {
    // Two char arrays can't be joined with +, so the first becomes a string: "lobby" and "_music"
    // give "lobby_music".
    return std::string(GROUP_LOBBY) + SUFFIX_MUSIC;
}

} // namespace

Groups essential() {
    return {CResourceConstants::GROUP_POPUPS, GROUP_FONT, GROUP_TEXTS};
}

Groups common() {
    return {GROUP_POPUPS_TEMPORAL, GROUP_COMMON, GROUP_SOUND, GROUP_USERDATA};
}

Groups gameModeChoice() {
    return {GROUP_SELECT_GAME};
}

Groups lobby() {
    Groups groups{GROUP_LOBBY, GROUP_LOBBY_POPUPS, GROUP_LOBBY_LOADING};
    if (Config::USE_BETABLE)
        groups.push_back(GROUP_LOBBY_LOADING_BETABLE);
    groups.insert(groups.end(), {lobbyMusic(), GROUP_FRIENDSBAR, GROUP_HUD, GROUP_POPUPS_PROMOTION});
    return groups;
}

// All four names also stand in lobby(). A group added there is not released through this list
// unless it is added here too.
Groups lobbyOnly() {
    return {GROUP_LOBBY, GROUP_LOBBY_POPUPS, lobbyMusic(), GROUP_FRIENDSBAR};
}

Groups machine(const MachineDefinition& definition) {
    Groups groups{std::string(GROUP_COMMON_MACHINE), GROUP_COMMON_MACHINE_BETABLE};
    // SlotsFlow::setResourcesMngDisplayResolution() may set this flag at run time, so a list built
    // earlier can hold eight names and a later one seven.
    if (!Config::SHIT_DEVICE_MEMORY_USAGE)
        groups.push_back(GROUP_BIG_WIN);
    groups.insert(groups.end(),
                  {definition.getAssetsGroup(), definition.getMinigameGroup(), definition.getButtonGroup(),
                   definition.getSoundGroup(), definition.getBackgroundGroup()});
    return groups;
}

void load(const Groups& groups) {
    for (const std::string& group : groups)
        CResourceMng::getInstance().load(group);
}

void unload(const Groups& groups) {
    // Returning here also skips giving pages back, as no group has been released.
    if (!Config::UNLOAD)
        return;
    for (const std::string& group : groups)
        CResourceMng::getInstance().unload(group);
    // What a screen's pictures and files leave free among the small blocks would otherwise stay with the process,
    // growing a little with every change of screen.
    SystemMemory::giveBackFreePages();
}

} // namespace vespry::FlowResources
