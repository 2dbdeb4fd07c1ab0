#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "core/resources/CResourceMng.h"
#include "engine/texture/Texture.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "support/Driver.h"
#include "support/game/LoadedRules.h"
#include "support/game/ResourceFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespry {
namespace {

/// A picture that a machine's screens ask for, and the group it lies in.
struct Needed {
    std::string group;
    std::string name;
};

/// What the lobby card, the loading screen, the machine screen and its bonus game take from a machine's skin. The
/// mini-game's own pictures are checked where each game is played.
std::vector<Needed> picturesOf(const MachineDefinition& machine) {
    const std::string& skin = machine.getAssetsGroup();
    std::vector<Needed> needed{
        {skin, "slots_bg"},
        {skin, "logo"},
        {machine.getBackgroundGroup(), "bg"},
        {machine.getButtonGroup(), "btn_spin_auto"},
        {ResourceConstants::GROUP_LOBBY_LOADING, machine.getLogo() + "00"},
        {ResourceConstants::GROUP_LOBBY_LOADING, skin},
        {ResourceConstants::GROUP_LOADING_ICONS, skin + "_loading"},
        {ResourceConstants::GROUP_LOBBY, "character_blocked_" + skin},
        {ResourceConstants::GROUP_COMMON, "logo_" + skin},
        {machine.getMinigameGroup(), "icon_bonus"},
    };
    for (int figure = 0; figure < 12; ++figure)
        needed.push_back({skin, fmt::format("figure_{:02}", figure)});
    for (const char* side : {"left", "right"}) {
        for (const char* pose : {"intro", "ending"})
            needed.push_back({machine.getMinigameGroup(), fmt::format("character_{}_{}", side, pose)});
    }
    return needed;
}

/// The sounds that a visit to the machine plays from its own group.
std::vector<std::string> soundsOf() {
    return {"music_ambient",     "music_spin",          "music_spin_fast",   "music_minigame",
            "fx_reel_stop",      "fx_prize_small",      "fx_minigame_start", "fx_minigame_good",
            "fx_minigame_wrong", "fx_minigame_success", "fx_minigame_end"};
}

struct Screen {
    int width;
    int height;
    double scale;
};

class MachineAssets : public testing::TestWithParam<Screen> {
protected:
    MachineAssets() {
        VelumarConfiguration::mResourcesQueue = Config::RESOURCES_QUEUE;
        resources.init("", "", "", Config::BASE_URL, false, false);
        resources.setDisplayResolution(GetParam().width, GetParam().height);
    }

    /// The machines that a player of this build can enter.
    static std::vector<std::shared_ptr<const MachineDefinition>> shippedMachines() {
        std::vector<std::shared_ptr<const MachineDefinition>> machines;
        for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
            if (machine->getTargetPlatform() != MachineDefinition::TARGET_PLATFORM_WEB && !machine->isBetable())
                machines.push_back(machine);
        }
        return machines;
    }

    Driver driver;
    LoadedRules loaded;
    CResourceMng& resources = CResourceMng::getInstance();
};

INSTANTIATE_TEST_SUITE_P(BothResolutions, MachineAssets, testing::Values(Screen{480, 320, 1}, Screen{1136, 640, 2}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_P(MachineAssets, EveryShippedMachineHasItsPicturesAtTheScreensScaleAndItsSounds) {
    const auto machines = shippedMachines();
    ASSERT_EQ(machines.size(), 8u);
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine->getSku() + " " + machine->getAssetsGroup());
        const std::vector<Needed> pictures = picturesOf(*machine);
        std::vector<std::string> groups{machine->getSoundGroup()};
        for (const Needed& picture : pictures) {
            if (std::find(groups.begin(), groups.end(), picture.group) == groups.end())
                groups.push_back(picture.group);
        }
        loadGroups(driver, groups);

        for (const Needed& picture : pictures) {
            const TexturePtr texture = resources.getTexture(picture.name, picture.group);
            EXPECT_EQ(texture ? texture->scale() : 0, GetParam().scale) << picture.group << ": " << picture.name;
        }
        for (const std::string& sound : soundsOf())
            EXPECT_NE(resources.getSound(sound, machine->getSoundGroup()), nullptr) << sound;
        for (const std::string& group : groups)
            resources.unload(group);
    }
}

} // namespace
} // namespace vespry
