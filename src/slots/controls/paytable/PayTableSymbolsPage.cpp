/*
 * Makes a card for each symbol and later lays the cards out by their index in one shared list. The
 * special symbols take the first three places, the better ordinary ones the next four, and the
 * rest the last five. createElements must run before placeElements, which reads the list at these
 * fixed places without checking it. The real-money switch picks other layouts and prizes and drops
 * the bonus symbol.
 */
#include "slots/controls/paytable/PayTableSymbolsPage.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/controls/paytable/PayTableCard.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "texts/common.h"

namespace vespry {

namespace {

constexpr int UPPER_ROW = 4;
constexpr int LOWER_ROW = 5;
/// Real-money machines have no picture for it.
constexpr int BONUS_FIGURE = 11;

} // namespace

// Keeps a reference to `prizes` and not a copy, so they must still exist when createElements runs.
PayTableSymbolsPage::PayTableSymbolsPage(std::string skin, bool realMoney, const PrizeDefinitionMng& prizes)
    : mSkin(std::move(skin)), mRealMoney(realMoney), mPrizes(prizes) {
    setName("page_symbols");
}

void PayTableSymbolsPage::createElements(const MechanicDefinition& mechanic) {
    addSpecialSymbols(mechanic);
    // Symbols 8 down to 5 make the upper row, and 4 down to 0 the lower one. A higher number is a
    // better symbol.
    addOrdinarySymbols(mRealMoney ? "PayTableBetableScattersHighInfo" : "PayTableScattersInfo",
                       UPPER_ROW + LOWER_ROW - 1, LOWER_ROW);
    addOrdinarySymbols(mRealMoney ? "PayTableBetableScattersLowInfo" : "PayTableScattersInfo", LOWER_ROW - 1, 0);
}

void PayTableSymbolsPage::addSpecialSymbols(const MechanicDefinition& mechanic) {
    CLayoutComposer composer(mRealMoney ? "PayTableBetablePrizesInfo" : "PayTablePrizesInfo",
                             CResourceConstants::GROUP_POPUPS);
    addElement(composer, mechanic.getWildSymbol(), false, TextIDs::TID_GEN_PAYTABLE_WILD_SYMBOL_POPUP_BODY);
    if (!mRealMoney)
        // Its numbers multiply the bonus game's winnings, and must not read as a payout.
        addElement(composer, mechanic.getBonusSymbol(), true, TextIDs::TID_GEN_PAYTABLE_BONUS_SYMBOL_POPUP_BODY,
                   TextIDs::TID_GEN_PAYTABLE_BONUS_SYMBOL_FACTOR);
    addElement(composer, mechanic.getScatterSymbol(), true, TextIDs::TID_GEN_PAYTABLE_SCATTER_SYMBOL_POPUP_BODY);
    // On a real-money machine only two cards were added, so this puts a null in the third place
    // and the ordinary symbols still start at index 3.
    mElements.resize(SPECIAL_PLACES);
}

void PayTableSymbolsPage::addOrdinarySymbols(const char* layout, int best, int worst) {
    CLayoutComposer composer(layout, CResourceConstants::GROUP_POPUPS);
    for (int symbol = best; symbol >= worst; --symbol)
        addElement(composer, symbol, true);
}

void PayTableSymbolsPage::addElement(CLayoutComposer& composer, int symbol, bool withPrizes, std::optional<int> infoId,
                                     std::optional<int> prizeId) {
    const auto card = mElements.emplace_back(addChild(create<PayTableCard>(composer)));
    card->setName("figure_" + CTextMng::intFormat(symbol, 2));
    if (mRealMoney && symbol == BONUS_FIGURE) {
        card->removeChildren();
        return;
    }
    card->addChild(composer.getImageAndAdjustSize("icon_game", card->name(), mSkin, false));

    if (withPrizes) {
        const auto service =
            mRealMoney ? PrizeDefinitionMng::Service(MachineDefinition::SERVICE_BETABLE) : std::nullopt;
        // Without a service the prizes are asked for with no filter. Both lists are read at the
        // same index below, so they must run in step.
        const auto [occurrences, prizes] = mPrizes.getAllPrizesBySymbol(symbol, service);
        for (std::size_t row = 0; row < prizes.size(); ++row) {
            // The layout's fields count from 1: row 0 goes to text_number1 and text_prize1.
            const std::string number = std::to_string(row + 1);
            card->addChild(composer.getTextField("text_number" + number, std::to_string(occurrences[row]) + "-"));
            const std::string prize = std::to_string(prizes[row]);
            card->addChild(composer.getTextField("text_prize" + number,
                                                 prizeId ? CTextMng::getInstance().getText(*prizeId, prize) : prize));
        }
    }
    if (infoId) {
        const auto info = card->addChild(composer.getTextField("text_info", CTextMng::getInstance().getText(*infoId)));
        info->setVAlign(VAlign::Top);
        // With no prizes on the card, the text may also take the height of the third prize row.
        if (!withPrizes)
            info->setHeight(info->height() + composer.getArea("text_prize3").height);
    }
}

void PayTableSymbolsPage::placeElements() {
    const CLayoutComposer composer("PayTablePage01", CResourceConstants::GROUP_POPUPS);
    const Rect column = composer.getArea("area_prizes").rectangle();
    // The third place is null on a real-money machine and must not be touched.
    const int specials = mRealMoney ? SPECIAL_PLACES - 1 : SPECIAL_PLACES;
    const double height = mElements.front()->frameHeight();
    // Always a third of the free height. In a column of 600 with three cards of 100, the gap is
    // 100 and the cards start at 100, 300 and 500, the last one ending flush with the bottom. Two
    // cards have a gap below them as well.
    const double gap = (column.height - specials * height) / SPECIAL_PLACES;
    for (int index = 0; index < specials; ++index)
        mElements[index]->setPosition(column.x, column.y + gap + (gap + height) * index);

    const Rect rows = composer.getArea("area_scatters").rectangle();
    const double rowHeight = mElements[SPECIAL_PLACES]->frameHeight();
    // In an area of 350 with rows of 100, the gap is 50: the upper row starts at 50 and the lower
    // at 250, on the bottom edge, with two gaps between them.
    const double rowGap = (rows.height - 2 * rowHeight) / 3;
    spread(SPECIAL_PLACES, UPPER_ROW, rows, rows.y + rowGap);
    spread(SPECIAL_PLACES + UPPER_ROW, LOWER_ROW, rows, rows.bottom() - rowHeight);
}

void PayTableSymbolsPage::spread(int first, int count, const Rect& area, double y) {
    // The first card touches the left edge and the last one the right: four cards of 100 in 700
    // are 200 apart. It takes all cards of the row to be as wide as the first, and `count` must be
    // at least 2 or the division is by 0.
    const double step = (area.width - mElements[first]->frameWidth()) / (count - 1);
    for (int index = 0; index < count; ++index)
        mElements[first + index]->setPosition(area.x + step * index, y);
}

// Also null for the third place of a real-money machine, though that index is in range.
std::shared_ptr<Sprite> PayTableSymbolsPage::element(int index) const {
    return index >= 0 && index < std::ssize(mElements) ? mElements[index] : nullptr;
}

} // namespace vespry
