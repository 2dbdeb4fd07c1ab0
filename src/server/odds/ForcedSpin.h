#pragma once

namespace vespry::server {

/// What a test wants of a spin. The server looks for a window that truly shows it and then books it like any other.
/// Under quake, anchor and twister a forced spin always shows the effect. The default is a plain loss.
///
///     controls.forceSpin({.lines = ForcedSpin::SEVERAL_LINES});
///     controls.forceSpin({.bonusSymbols = 5, .bonusStages = 2});
struct ForcedSpin {
    enum Lines {
        LOSS,
        /// This and the next three are never big wins.
        ONE_LINE,
        /// Two or more, unless only one is played.
        SEVERAL_LINES,
        /// One winning line, with a wild in it.
        WITH_WILD,
        FIVE_IN_A_ROW,
        BIG_WIN,
    };

    Lines lines = LOSS;
    /// From 3 to 5 they win free spins.
    int scatters = 0;
    /// From 3 to 5 they start the bonus game.
    int bonusSymbols = 0;
    /// 0 leaves it to chance; more than the machine has gives them all.
    int bonusStages = 0;
    /// Overrides the fields above.
    bool jackpot = false;
};

} // namespace vespry::server
