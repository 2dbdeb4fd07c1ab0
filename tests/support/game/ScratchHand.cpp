#include "support/game/ScratchHand.h"

#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "support/Driver.h"

#include <algorithm>
#include <string>

namespace vespry {

namespace {

/// In a cell's own points: heights that cover the rows of sectors that count, and the stroke's ends.
constexpr double STROKE_HEIGHTS[] = {12, 19, 26, 33, 40};
constexpr double STROKE_FROM = 8;
constexpr double STROKE_TO = 48;
/// Short enough that every sector on the way is brushed at least twice.
constexpr double STEP = 2;

} // namespace

void ScratchHand::scratchRow(const ScratchCard& card, int row) {
    const auto& cells = card.getCells();
    for (const double y : STROKE_HEIGHTS) {
        mDriver.press(cells[row * ScratchCard::CARD_COLUMNS]->localToGlobal({STROKE_FROM, y}));
        for (int column = 0; column < ScratchCard::CARD_COLUMNS; ++column) {
            const ScratchCardElement& cell = *cells[row * ScratchCard::CARD_COLUMNS + column];
            for (double x = STROKE_FROM; x <= STROKE_TO; x += STEP)
                mDriver.moveTo(cell.localToGlobal({x, y}));
        }
        mDriver.release();
    }
}

void ScratchHand::scratchCard(const ScratchCard& card, int rows) {
    for (int row = 0; row < rows && !card.getAllCleared(); ++row)
        scratchRow(card, row);
    mDriver.wait(0.1);
}

double ScratchHand::shownPrize(const ScratchCard& card) {
    std::string text = card.getPrizeText(card.getPrizedIndexes()[0]);
    std::erase(text, ',');
    return std::stod(text);
}

} // namespace vespry
