#pragma once

#include "slots/machine/SlotsMachine.h"
#include "slots/machine/reels/Reel.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/MachineSeat.h"
#include "support/game/StubGame.h"

#include <string>
#include <string_view>

namespace vespry {

/// The real machine and its screen with no other feature around them; the test plays the server. The player has 5000
/// coins and bets 20 on each of 10 lines.
class ScriptedMachine : public StubGame, public MachineSeat {
public:
    /// Every reel at the start of its strip.
    static constexpr char STOPS[] = R"("row0":"0,0,0,0,0")";

    struct Options {
        std::string sku = "000";
        /// The JSON members of the opening window.
        std::string opening = STOPS;
        /// Runs in the lobby.
        std::function<void(ScriptedMachine&)> beforeEntering = {};
    };

    ScriptedMachine() : ScriptedMachine(Options{}) {}
    explicit ScriptedMachine(const Options& options);

    /// The object with these JSON members.
    static Value object(std::string_view members);

    void answer(const Value& data);
    /// A whole spin that ends on these members, at `STOPS` unless they name others. Answers the payload of SPIN_END.
    Value play(std::string_view members = {});
    /// Ends the spin under way in the same way.
    Value finish(std::string_view members = {});
    /// As the power-up button would.
    void usePowerup(std::string_view sku);
    void endPowerup();

    Reel& reel(int index) const { return *machine().reels().at(index); }
    /// The DRAW_LINES so far: "-" for a deletion, else the lines, with "*" when they are animated.
    std::string drawnLines();
    /// The "soundName"s or effect "type"s that the task has carried.
    std::string cues(Task task);
};

} // namespace vespry
