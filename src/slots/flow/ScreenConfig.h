#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vespry {

class CComponent;

using ComponentFactory = std::function<std::shared_ptr<CComponent>()>;

/// Which classes serve as lobby, HUDs and machine controls. The game's choice is `Factories::screens`.
struct ScreenConfig {
    using MachineUiFactory = std::function<std::shared_ptr<CComponent>(const std::string& machineSku)>;

    ComponentFactory SCREEN_LOBBY;
    ComponentFactory HUD_LOBBY;
    ComponentFactory HUD_SP;
    ComponentFactory HUD_SP_BETABLE;
    MachineUiFactory SLOTS_UI_SINGLE_PLAYER;
    MachineUiFactory SLOTS_UI_SINGLE_PLAYER_BETABLE;
};

} // namespace vespry
