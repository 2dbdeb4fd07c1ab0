#pragma once

#include "core/popup/CPopup.h"
#include "support/game/GameDriver.h"
#include "support/game/StubConnector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// What the stand-ins of a StubGame were asked for. A base of its own, so that it is there before the game starts.
struct StubLog {
    struct Popup {
        /// The factory's name, or a warning's icon.
        std::string kind;
        std::shared_ptr<CPopup> popup;
        WarningContent content = {};
    };

    StubComponent::Journal journal;
    std::vector<std::optional<std::string>> loadingSkins;
    std::vector<Popup> popups;
    /// Which binding made the HUD that is showing.
    std::string hud;
};

/// The real root, flow, rules and resources with stand-ins for every feature: for tests of the flow itself.
class StubGame : public StubLog, public GameDriver {
public:
    /// The options' own `prepare` runs after the stand-ins are in place. The server has an empty table of assets.
    explicit StubGame(GameOptions options = {});
    ~StubGame() override;

    StubConnector& connector() const;
    StubComponent& stub(std::string_view name) const { return component<StubComponent>(name); }
    /// Presses the button of the newest warning popup.
    void acceptWarning();
};

} // namespace vespry
