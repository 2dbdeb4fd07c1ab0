/*
 * Checks that the machines a player can enter have the pictures and sounds their screens ask for,
 * at the scale of the tested resolution. picturesOf and soundsOf turn a machine definition into
 * resource names. The main test collects the groups behind those names, loads them through the
 * driver, asks the resource manager for each entry and unloads the groups before it turns to the
 * next machine. The fixture sets the resolution before a test body loads anything, and the suite
 * runs once for each of two resolutions.
 */
#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "core/resources/CResourceMng.h"
#include "engine/texture/Texture.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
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

// Figures are numbered from 0, so these counts mean figure_00 to figure_11 for an ordinary machine
// and figure_00 to figure_10 for a real-money one.
constexpr int SYMBOLS = 12;
constexpr int REAL_MONEY_SYMBOLS = 11;

/// What the lobby card, the loading screen, the machine screen and its bonus game take from a machine's skin. The
/// mini-game's own pictures are checked where each game is played. A real-money machine has no bonus game, nor its
/// symbol, and is never offered for an early unlock.
std::vector<Needed> picturesOf(const MachineDefinition& machine) {
    const std::string& skin = machine.getAssetsGroup();
    const bool isRealMoney = machine.isBetable();
    // The lobby card pictures of betable machines lie in a group of their own, so both entries
    // that use this variable must follow the machine's kind.
    const std::string cards =
        isRealMoney ? ResourceConstants::GROUP_LOBBY_LOADING_BETABLE : ResourceConstants::GROUP_LOBBY_LOADING;
    // Several names are built from the skin: a skin "x" needs "x" among the cards, "x_loading"
    // among the loading icons and "logo_x" in the common group. The card's logo is the exception,
    // as it comes from getLogo() with "00" appended.
    std::vector<Needed> needed{
        {skin, "slots_bg"},
        {skin, "logo"},
        {machine.getBackgroundGroup(), "bg"},
        {machine.getButtonGroup(), "btn_spin_auto"},
        {cards, machine.getLogo() + "00"},
        {cards, skin},
        {ResourceConstants::GROUP_LOADING_ICONS, skin + "_loading"},
        {ResourceConstants::GROUP_COMMON, "logo_" + skin},
    };
    for (int figure = 0; figure < (isRealMoney ? REAL_MONEY_SYMBOLS : SYMBOLS); ++figure)
        needed.push_back({skin, fmt::format("figure_{:02}", figure)});
    if (isRealMoney)
        return needed;
    needed.push_back({ResourceConstants::GROUP_LOBBY, "character_blocked_" + skin});
    needed.push_back({machine.getMinigameGroup(), "icon_bonus"});
    // Yields four names, from character_left_intro to character_right_ending.
    for (const char* side : {"left", "right"}) {
        for (const char* pose : {"intro", "ending"})
            needed.push_back({machine.getMinigameGroup(), fmt::format("character_{}_{}", side, pose)});
    }
    return needed;
}

/// The sounds that a visit to the machine plays from its own group.
std::vector<std::string> soundsOf(const MachineDefinition& machine) {
    std::vector<std::string> sounds{"music_ambient", "music_spin", "music_spin_fast", "fx_reel_stop", "fx_prize_small"};
    if (!machine.isBetable()) {
        for (const char* bonus : {"music_minigame", "fx_minigame_start", "fx_minigame_good", "fx_minigame_wrong",
                                  "fx_minigame_success", "fx_minigame_end"})
            sounds.emplace_back(bonus);
    }
    return sounds;
}

// A resolution to test and the texture scale expected at it.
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

    /// The machines that a player of this build can enter, the real-money one with its service switched on.
    static std::vector<std::shared_ptr<const MachineDefinition>> shippedMachines() {
        // Only definitions aimed at the web are left out; any other target platform counts as
        // shipped.
        std::vector<std::shared_ptr<const MachineDefinition>> machines;
        for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
            if (machine->getTargetPlatform() != MachineDefinition::TARGET_PLATFORM_WEB)
                machines.push_back(machine);
        }
        return machines;
    }

    // Members are built in this order before the constructor body runs and destroyed in reverse,
    // so the driver outlives the rules. The resource manager is a shared singleton, so what a test
    // loads into it does not go away with the fixture.
    Driver driver;
    LoadedRules loaded;
    CResourceMng& resources = CResourceMng::getInstance();
};

// The width alone names each run (480 and 1136), so a further resolution needs a different width
// to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(BothResolutions, MachineAssets, testing::Values(Screen{480, 320, 1}, Screen{1136, 640, 2}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_P(MachineAssets, EveryShippedMachineHasItsPicturesAtTheScreensScaleAndItsSounds) {
    const auto machines = shippedMachines();
    // Stops the test if the list is short or empty, since the loop below would otherwise pass
    // without checking anything. The number has to change when a machine is added or removed.
    ASSERT_EQ(machines.size(), 9u);
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine->getSku() + " " + machine->getAssetsGroup());
        const std::vector<Needed> pictures = picturesOf(*machine);
        // Starts with the sound group and adds each picture's group once. The skin's group occurs
        // many times among the pictures, but is loaded and unloaded a single time.
        std::vector<std::string> groups{machine->getSoundGroup()};
        for (const Needed& picture : pictures) {
            if (std::find(groups.begin(), groups.end(), picture.group) == groups.end())
                groups.push_back(picture.group);
        }
        loadGroups(driver, groups);

        for (const Needed& picture : pictures) {
            const TexturePtr texture = resources.getTexture(picture.name, picture.group);
            // A missing texture counts as scale 0, which equals neither 1 nor 2, so one comparison
            // catches both an absent picture and one of the wrong resolution without touching a
            // null pointer.
            EXPECT_EQ(texture ? texture->scale() : 0, GetParam().scale) << picture.group << ": " << picture.name;
        }
        for (const std::string& sound : soundsOf(*machine))
            EXPECT_NE(resources.getSound(sound, machine->getSoundGroup()), nullptr) << sound;
        for (const std::string& group : groups)
            resources.unload(group);
    }
}

TEST_P(MachineAssets, TheCommonSoundsHaveEveryEffectThatAMachinePlaysFromThem) {
    using namespace SlotsSoundList;
    // These effects are looked up in the default group and not in a machine's own, so one load
    // serves the whole list.
    loadGroups(driver, {DEFAULT_GROUP});
    for (const char* sound : {FX_CLICK, FX_CLICK_MACHINE, FX_PRIZE_SMALL, FX_PRIZE_BIG, FX_SECRET, FX_POWERUP_ANCHOR,
                              FX_POWERUP_QUAKE, FX_POWERUP_RANDOM, FX_POWERUP_TWIST, MUSIC_POWERUP_ACTIVE})
        EXPECT_NE(resources.getSound(sound, DEFAULT_GROUP), nullptr) << sound;
}

} // namespace
} // namespace vespry
