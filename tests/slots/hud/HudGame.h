#pragma once

#include "support/game/GameDriver.h"

#include <map>
#include <memory>
#include <string>

namespace vespry {

class CTabbedPopup;

/// The whole game with plain three-tab popups in the place of those that the HUDs own.
class HudGame : public GameDriver {
public:
    explicit HudGame(GameOptions options = {});

    /// The latest that a HUD has made: "shop", "social", "profile", "preferences" or "connect".
    CTabbedPopup& popup(const std::string& name) const { return *mPopups->at(name); }
    /// Whether that popup has opened by now; it is closed again.
    bool opens(const std::string& name);
    /// The text of one of the HUD's fields.
    std::string shown(const std::string& field) const { return text("hud_bar/" + field); }

private:
    using Popups = std::map<std::string, std::shared_ptr<CTabbedPopup>>;

    HudGame(GameOptions options, std::shared_ptr<Popups> popups);
    static GameOptions withStandIns(GameOptions options, const std::shared_ptr<Popups>& popups);

    std::shared_ptr<Popups> mPopups;
};

} // namespace vespry
