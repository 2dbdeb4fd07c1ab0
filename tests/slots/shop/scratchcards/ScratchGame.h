#pragma once

#include "slots/shop/scratchcards/ScratchCard.h"
#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "support/game/GameDriver.h"
#include "support/game/ScratchHand.h"

namespace vespry {

/// The whole game with a player who rubs scratch cards by hand.
class ScratchGame : public GameDriver, public ScratchHand {
public:
    explicit ScratchGame(const GameOptions& options = {})
        : GameDriver(options), ScratchHand(static_cast<Driver&>(*this)) {}
};

} // namespace vespry
