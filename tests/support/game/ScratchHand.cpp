#include "support/game/ScratchHand.h"

#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "support/Driver.h"

#include <algorithm>
#include <memory>
#include <string>

namespace vespry {

namespace {

/// In a cell's own points: heights that cover the rows of sectors that count, and the stroke's ends.
constexpr double STROKE_HEIGHTS[] = {12, 19, 26, 33, 40};
constexpr double STROKE_FROM = 8;
constexpr double STROKE_TO = 48;
/// Short enough that every sector on the way is brushed at least twice.
constexpr double STEP = 2;

/// The card's cell while the card is still shown; null once it was closed, disposed or freed.
const ScratchCardElement* shownCell(const std::weak_ptr<const ScratchCard>& card, int index) {
    const std::shared_ptr<const ScratchCard> held = card.lock();
    if (!held || held->isDisposed() || !held->stage())
        return nullptr;
    return held->getCells()[index].get();
}

} // namespace

bool ScratchHand::scratchRow(const ScratchCard& card, int row) {
    // Every stroke is a frame, and in any of them the game may close the card and free its cells: so the hand holds
    // the card weakly and looks its cells up again before each touch.
    const std::weak_ptr<const ScratchCard> held = sharedFrom(&card);
    const int first = row * ScratchCard::CARD_COLUMNS;
    for (const double y : STROKE_HEIGHTS) {
        const ScratchCardElement* start = shownCell(held, first);
        if (!start)
            return false;
        mDriver.press(start->localToGlobal({STROKE_FROM, y}));
        for (int column = 0; column < ScratchCard::CARD_COLUMNS; ++column) {
            for (double x = STROKE_FROM; x <= STROKE_TO; x += STEP) {
                const ScratchCardElement* cell = shownCell(held, first + column);
                if (!cell) {
                    mDriver.release();
                    return false;
                }
                mDriver.moveTo(cell->localToGlobal({x, y}));
            }
        }
        mDriver.release();
    }
    return true;
}

void ScratchHand::scratchCard(const ScratchCard& card, int rows) {
    const std::weak_ptr<const ScratchCard> held = sharedFrom(&card);
    for (int row = 0; row < rows; ++row) {
        // Each row ends in a frame that may have freed the card. Only a look, not an owner: the hand must not keep a
        // card alive that the game let go.
        const ScratchCard* shown = held.lock().get();
        if (!shown || shown->getAllCleared() || !scratchRow(*shown, row))
            break;
    }
    mDriver.wait(0.1);
}

double ScratchHand::shownPrize(const ScratchCard& card) {
    std::string text = card.getPrizeText(card.getPrizedIndexes()[0]);
    std::erase(text, ',');
    return std::stod(text);
}

} // namespace vespry
