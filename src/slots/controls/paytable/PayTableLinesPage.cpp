/*
 * Fills the page with one card for each pay line that has a definition, and with the three example
 * boxes. The cards are made first and only placed at the end, because their number decides the
 * columns and rows. Build a page once: the list of cards is not cleared, so a second call would
 * add to the first.
 */
#include "slots/controls/paytable/PayTableLinesPage.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/controls/paytable/PayTableCard.h"
#include "slots/rules/MechanicDefinition.h"
#include "texts/common.h"

#include <algorithm>
#include <array>
#include <span>

namespace vespry {

namespace {

/// Only the first pays: it starts on the leftmost reel.
constexpr std::array<std::array<int, 5>, 3> LINE_INSTRUCTIONS = {
    {{1, 1, 1, -2, -2}, {-2, 1, 1, 1, -2}, {-2, -2, 1, 1, 1}}};
constexpr Color COLOR_RIGHT = 0xFFFFA6;
constexpr Color COLOR_WRONG = 0xD62451;
constexpr int MAX_LINES_PER_ROW = 5;

/// "betline5_0" is line 1.
int numberOf(const std::string& lineSku) {
    // Without an underscore, find gives npos, adding 1 wraps it to 0, and the whole sku is parsed.
    return toInt(parseNumber(lineSku.substr(lineSku.find('_') + 1))) + 1;
}

} // namespace

void PayTableLinesPage::build(const MechanicDefinition& mechanic, int count, const LineDefinitionMng& lines) {
    setName("page_lines");
    CLayoutComposer item("PayTableLinesInfo", CResourceConstants::GROUP_POPUPS);
    const auto& skus = mechanic.getLines();
    // A negative count shows no lines, and one that is too large shows all the mechanic has.
    const auto shown = std::min(skus.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (const std::string& sku : std::span(skus).first(shown)) {
        const auto line = lines.getDefBySku(sku);
        // A line without a definition takes no place, so the cards after it move up. An element's
        // index can then differ from the line's place in the mechanic, but the card's name still
        // tells which line it is.
        if (!line)
            continue;
        const auto card = mElements.emplace_back(addChild(create<PayTableCard>(item)));
        card->setName(sku);
        card->addChild(item.getTextField("text_number", std::to_string(numberOf(sku))));
        card->addPattern(item.getArea("area_lines").rectangle(), line->getSequence(), line->getColor());
    }

    CLayoutComposer page("PayTablePage02", CResourceConstants::GROUP_POPUPS);
    addChild(page.getTextField("text_info", CTextMng::getInstance().getText(TextIDs::TID_GEN_PAYTABLE_LINES_BODY)));
    const Rect grid = page.getArea("area_lines").rectangle();
    addInstructions(grid, page.getArea("area_instructions").y);
    placeLines(grid);
}

void PayTableLinesPage::addInstructions(const Rect& grid, double y) {
    CLayoutComposer composer("PayTableLinesInst", CResourceConstants::GROUP_POPUPS);
    const auto count = static_cast<int>(LINE_INSTRUCTIONS.size());
    for (int index = 0; index < count; ++index) {
        const bool pays = index == 0;
        const auto box = addChild(create<PayTableCard>(composer));
        box->setName("instruction_" + std::to_string(index));
        box->addChild(composer.getImageAndAdjustSize("icon_verification", pays ? "icon_ok" : "icon_error", {}, false));
        box->addPattern(composer.getArea("area_lines").rectangle(), LINE_INSTRUCTIONS[index],
                        pays ? COLOR_RIGHT : COLOR_WRONG);
        box->flatten();
        // The three boxes stand edge to edge around the middle of the grid. At a width of 100 they
        // start at -150, -50 and 50 from it.
        box->setPosition(grid.center().x + box->frameWidth() * (index - count / 2.0), y);
    }
}

void PayTableLinesPage::placeLines(const Rect& grid) {
    const auto count = static_cast<int>(mElements.size());
    // Half as many columns as lines, from 1 to 5: 9 lines make 4 columns and 3 rows, 20 make 5
    // columns and 4 rows. The lower bound also keeps the next line from dividing by 0 when there
    // are fewer than 2 lines.
    const int columns = std::clamp(count / 2, 1, MAX_LINES_PER_ROW);
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        PayTableCard& card = *mElements[index];
        // The free width is split evenly, with a gap at both ends too. Four cards of 100 in a grid
        // of 500 leave gaps of 20, so they start at 20, 140, 260 and 380. The height is shared out
        // the same way.
        const double gapX = (grid.width - columns * card.frameWidth()) / (columns + 1);
        const double gapY = (grid.height - rows * card.frameHeight()) / (rows + 1);
        card.setPosition(grid.x + gapX + (card.frameWidth() + gapX) * (index % columns),
                         grid.y + gapY + (card.frameHeight() + gapY) * (index / columns));
    }
}

// Counts the line cards only. The example boxes are children of the page but not elements.
std::shared_ptr<Sprite> PayTableLinesPage::element(int index) const {
    return index >= 0 && index < std::ssize(mElements) ? mElements[index] : nullptr;
}

} // namespace vespry
