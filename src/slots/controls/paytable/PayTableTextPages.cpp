/*
 * Builds two pages of the pay table, each as a new sprite filled from its own layout and handed to
 * the caller. The minigame page joins the host, the bonus symbol, its factors and texts chosen by
 * the machine's theme. The rules page is the same for every machine. Nothing is kept between
 * calls.
 */
#include "slots/controls/paytable/PayTableTextPages.h"

#include "base/Strings.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"
#include "texts/paytable.h"

#include <algorithm>

namespace vespry::PayTableTextPages {

namespace {

// The rows run from 3 symbols to 5, with the factors 1 to 3.
constexpr int FEWEST_BONUS_SYMBOLS = 3;
constexpr int BONUS_ROWS = 3;

/// The hosts differ in shape: each stands on the bottom of the area, as large as fits.
std::shared_ptr<Image> createHost(CLayoutComposer& composer, const std::string& group) {
    const auto host = composer.getImageWithoutPooling("character_left_intro", {}, group);
    const Rect area = composer.getArea(host->name()).rectangle();
    // The smaller ratio is used for both directions, so the host keeps its shape and stays within
    // the area. A host of 400 by 400 in an area of 200 by 300 gets 0.5 and not 0.75.
    host->setScale(std::min(area.width / host->width(), area.height / host->height()));
    host->setPosition(area.center().x - host->width() / 2, area.bottom() - host->height());
    return host;
}

} // namespace

std::shared_ptr<Sprite> createMinigamePage(const MachineDefinition& machine, const std::string& skin) {
    CLayoutComposer composer("PayTablePage03", CResourceConstants::GROUP_POPUPS);
    const auto page = create<Sprite>();
    page->setName("page_minigame");
    const auto addText = [&](const std::string& area, const std::string& text) {
        page->addChild(composer.getTextField(area, text));
    };

    // Added before the box, so the box covers the host where they overlap.
    page->addChild(createHost(composer, machine.getMinigameGroup()));
    page->addChild(composer.getTiledSprite("area_bg"));
    page->addChild(composer.getImageAndAdjustSize("figure_11", {}, skin, false));
    for (int row = 0; row < BONUS_ROWS; ++row) {
        // The layout names one field by the number of symbols and the other by the factor, so the
        // first row fills text_combination_3 and text_winnings_1.
        const std::string symbols = std::to_string(FEWEST_BONUS_SYMBOLS + row);
        const std::string factor = std::to_string(row + 1);
        addText("text_combination_" + symbols, symbols + "-");
        addText("text_winnings_" + factor,
                CTextMng::getInstance().getText(TextIDs::TID_GEN_PAYTABLE_BONUS_SYMBOL_BODY, factor));
    }

    // The text ids are put together at run time from the assets group in capitals. A group called
    // "forest" would need TID_FOREST_MINIGAME_POPUP_TITLE and the two bodies, so a new theme has
    // to bring all three texts.
    const std::string theme = toUpper(machine.getAssetsGroup());
    addText("text_minigame_title", SlotsStringUtils::getText("TID_" + theme + "_MINIGAME_POPUP_TITLE"));
    addText("text_minigame_info", SlotsStringUtils::getText("TID_GEN_PAYTABLE_" + theme + "_MINIGAME_BODY1"));
    addText("text_minigame_end_info", SlotsStringUtils::getText("TID_GEN_PAYTABLE_" + theme + "_MINIGAME_BODY2"));
    return page;
}

std::shared_ptr<Sprite> createRulesPage() {
    CLayoutComposer composer("PayTableBetablePage03", CResourceConstants::GROUP_POPUPS);
    const auto page = create<Sprite>();
    page->setName("page_rules");
    int number = 0;
    // The order of this list decides which box a rule lands in, as the number in the field names
    // only counts along with it.
    for (const int textId : {TextIDs::TID_VESPRY_PAYTABLE_POPUP_BETABLE_RULES_DESC_1,
                             TextIDs::TID_VESPRY_PAYTABLE_POPUP_BETABLE_RULES_DESC_2,
                             TextIDs::TID_VESPRY_PAYTABLE_POPUP_BETABLE_RULES_DESC_3}) {
        const std::string suffix = CTextMng::intFormat(++number, 2);
        page->addChild(composer.getTiledSprite("area_bg$" + suffix));
        page->addChild(composer.getTextField("text_rules_" + suffix, CTextMng::getInstance().getText(textId)));
    }
    return page;
}

} // namespace vespry::PayTableTextPages
