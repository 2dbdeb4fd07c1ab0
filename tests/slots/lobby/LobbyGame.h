#pragma once

#include "core/notification/CNotificationTask.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/LobbyWalk.h"
#include "support/game/StubGame.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

struct LobbyOptions {
    /// Over a player of level 1 who is past the tutorial and has nothing to collect.
    ValueMap profile = {};
    /// The server's first answer.
    Value jackpots = ValueMap{};
    std::string customizer = "<customizer/>";
    std::function<void()> prepare = {};
};

/// What the lobby's stand-in popups and tutorial were asked to do.
struct LobbyLog {
    /// The popups in the order of opening: "daily", "scratchcard", "welcome <title>", "hot <sku> <amount>".
    std::vector<std::string> opened;
    std::vector<std::string> tutorial;
};

/// The real lobby, screen lock and warnings in a game that is otherwise stubbed, on the first frame of the lobby. The
/// lobby's popups close themselves.
class LobbyGame : public LobbyLog, public StubGame {
public:
    explicit LobbyGame(const LobbyOptions& options = {});

    const LobbyCarousel& carousel() const;
    MachineContainer& card(std::string_view sku) const { return *carousel().findCard(sku); }
    std::string selected() const { return LobbyWalk::selectedSku(*this); }
    /// The middle of the middle card, on the stage.
    Point middle() const;
    /// How far the selected card is from the middle.
    double offCenter() const;
    /// Whether the element is shown at its full size.
    bool isGrown(std::string_view name) const;
    int launches() { return tasks().count(FLOW_SELECT_SERVICE); }
};

/// One machine's entry of a jackpot answer.
inline Value jackpotOf(double amount, bool hot = false) {
    return ValueMap{{"amount", amount}, {"isHot", hot}};
}

} // namespace vespry
