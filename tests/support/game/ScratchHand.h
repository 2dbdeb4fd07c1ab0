#pragma once

#include "slots/shop/scratchcards/ScratchCard.h"

namespace vespry {

class Driver;

/// A player's hand on a scratch card, wherever the card is shown: rubs its cells by real touches.
///
///     ScratchHand hand(game);
///     const double prize = ScratchHand::shownPrize(card);
///     hand.scratchCard(card);
class ScratchHand {
public:
    /// Longer than any open or close effect.
    static constexpr double EFFECT_SECONDS = 0.7;
    /// Long enough for every reveal and the prizes' flight.
    static constexpr double REVEAL_SECONDS = 3.5;

    explicit ScratchHand(Driver& driver) : mDriver(driver) {}

    /// Rubs one row of cells from left to right in strokes that cover the part of each cell that counts. Lifts the
    /// hand and gives false as soon as the card is no longer shown: the game may close it in any frame of the rub.
    bool scratchRow(const ScratchCard& card, int row);
    /// Row by row, until the card counts as scratched, is gone, or the rows are done.
    void scratchCard(const ScratchCard& card, int rows = ScratchCard::CARD_ROWS);
    /// The coins or other prize that the card's winning cells show.
    static double shownPrize(const ScratchCard& card);

private:
    Driver& mDriver;
};

} // namespace vespry
