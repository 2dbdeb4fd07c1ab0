#pragma once

#include "slots/shop/scratchcards/ScratchCard.h"
#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "support/game/GameDriver.h"

#include <string>

namespace vespry {

/// The whole game with a player who rubs scratch cards by hand.
class ScratchGame : public GameDriver {
public:
    /// Longer than any open or close effect.
    static constexpr double EFFECT_SECONDS = 0.7;
    /// Long enough for every reveal and the prizes' flight.
    static constexpr double REVEAL_SECONDS = 3.5;

    using GameDriver::GameDriver;

    /// Rubs one row of cells from left to right in strokes that cover the part of each cell that counts.
    void scratchRow(const ScratchCard& card, int row);
    /// Row by row, until the card counts as scratched or the rows are done.
    void scratchCard(const ScratchCard& card, int rows = ScratchCard::CARD_ROWS);
    /// The coins or other prize that the card's winning cells show.
    static double shownPrize(const ScratchCard& card);
};

} // namespace vespry
