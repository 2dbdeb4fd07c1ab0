#include "core/definitions/DefinitionMng.h"
#include "slots/controls/ISlotsMachineUI.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/PowerupDefinition.h"
#include "support/game/GameDriver.h"
#include "support/game/Screens.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr double PANEL_SCALE_SECONDS = 0.6;
constexpr char PANEL[] = "FeedbackArea1";

/// What the player must still see while a power-up runs: the reel frame and the logo, whatever of the HUD and the
/// controls carries a name, bar the backdrops that span the screen.
std::vector<DisplayObjectPtr> mustStaySeen(const GameDriver& game) {
    std::vector<DisplayObjectPtr> seen{game.get("MACHINE/area_bg"), game.get("MACHINE/logo")};
    for (const char* layer : {"hud_bar", "CONTROLS"}) {
        for (const DisplayObjectPtr& child : game.get<Sprite>(layer)->children()) {
            const std::string& name = child->name();
            if (child->visible() && !name.empty() && name != "area_hud" && name != "area_control_bar")
                seen.push_back(child);
        }
    }
    return seen;
}

class PowerupPanelPlacement : public testing::TestWithParam<Screen> {};

/// The panel comes up in the controls' place for it as soon as the controls hear of a power-up in use, so the test
/// tells them of one without playing the spins that fill the button.
TEST_P(PowerupPanelPlacement, CoversNothingOfAnyMachine) {
    GameDriver game({.width = GetParam().width, .height = GetParam().height});
    game.enterLobby();
    const auto powerup = findDef<PowerupDefinition>("powerup_01");
    ASSERT_NE(powerup, nullptr);
    int machines = 0;
    for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
        if (machine->isBetable())
            continue; // Its controls have no power-up button.
        SCOPED_TRACE(machine->getSku());
        game.enterMachine(machine->getSku());
        auto data = pooled<CNotificationData>();
        data->values = {{"sku", powerup->getSku()}, {"def", powerup}, {"cooldown", powerup->getCooldown()}};
        game.component<CComponent>(SlotsComponentName::SLOT_MACHINE_SCREEN)
            .getChildren(ISlotsMachineUI::DEFAULT_NAME)
            ->notify(POWERUP_USE, &*data);
        game.wait(PANEL_SCALE_SECONDS);

        const Rect panel = game.get(PANEL)->boundsIn(nullptr);
        const Rect screen{0, 0, static_cast<double>(game.stage().stageWidth()),
                          static_cast<double>(game.stage().stageHeight())};
        EXPECT_EQ(panel.intersection(screen), panel) << "the panel leaves the screen";
        for (const DisplayObjectPtr& other : mustStaySeen(game)) {
            const Rect covered = panel.intersection(other->boundsIn(nullptr));
            EXPECT_TRUE(covered.empty()) << "the panel covers " << other->name();
        }
        game.saveScreenshot(
            fmt::format("powerup_panel_{}_{}x{}", machine->getSku(), GetParam().width, GetParam().height));
        game.goTo(SlotsFlow::STATE_MENU);
        ++machines;
    }
    EXPECT_GE(machines, 8);
}

INSTANTIATE_TEST_SUITE_P(Screens, PowerupPanelPlacement, testing::ValuesIn(Screens::ALL), Screens::name);

} // namespace
} // namespace vespry
