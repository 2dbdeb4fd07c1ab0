/*
 * Builds the dialog that follows a played bonus game and does the arithmetic behind its figures.
 * The constructor rounds them, `onCreate` fills one layout with backgrounds, texts and numbers,
 * and `buildSymbols` fits the row of bonus icons into its area. The kind of ending decides both
 * the body text and whether the characters cheer.
 */
#include "slots/minigames/PopupMGEnding.h"

#include "base/Numbers.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "texts/common.h"

#include <cmath>

namespace vespry {

// Both figures are rounded before anything is shown, so the total agrees with its factors on
// screen: a win of 120.9 and a multiplier of 3.7 show 120, x3 and 360, where the raw product would
// be 447.
PopupMGEnding::PopupMGEnding(std::string machineName, std::string skin, int symbols, double win, double multiplier,
                             bool goodEnding)
    : PopupMG("PopupMGEnding", std::move(machineName), std::move(skin)),
      mSymbols(symbols),
      mWin(std::floor(win)),
      mMultiplier(toInt(std::floor(multiplier))),
      mGoodEnding(goodEnding) {}

void PopupMGEnding::onCreate() {
    PopupMG::onCreate();
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("LayoutMinigameEnding", CResourceConstants::GROUP_POPUPS);
    const auto addText = [&](const std::string& name, std::string_view text) {
        addContentElement(composer.getTextField(name, text));
    };

    addContentElement(composer.getTiledSprite("area_bg"));
    addContentElement(composer.getTiledSprite("area_win"));
    addText("text_info",
            machineText(mGoodEnding ? "_MINIGAME_POPUP_COMPLETE_BODY" : "_MINIGAME_POPUP_UNCOMPLETE_BODY"));
    addContentElement(composer.getNumberField("text_win_value", mWin, 0));
    addText("text_bonus_info", "x" + std::to_string(mMultiplier));
    addText("text_total_win", texts.getText(TextIDs::TID_GEN_MINIGAME_SUMMARY_TOTALWIN_TITLE));
    addContentElement(composer.getNumberField("text_total_win_value", mWin * mMultiplier, 0));
    addText("text_win", texts.getText(TextIDs::TID_GEN_MINIGAME_SUMMARY_POINTS_TITLE));
    addContentElement(buildSymbols(composer.getArea("area_bonus")));

    addFooterButton("btn_continue", "btn_large", TextIDs::TID_GEN_BUTTON_CONTINUE, [this] { onClose(); });
    finishWithCharacters(mGoodEnding);
}

std::shared_ptr<Sprite> PopupMGEnding::buildSymbols(const CLayoutArea& area) const {
    constexpr double GAP = 5;
    const auto row = create<Sprite>();
    for (int i = 0; i < mSymbols; ++i) {
        const auto symbol = row->addChild(create<Image>(CResourceMng::getInstance().getTexture("icon_bonus", mSkin)));
        symbol->setName("icon_bonus");
        symbol->setSmoothing(Smoothing::Trilinear);
        // Icons 40 wide stand at 0, 45 and 90, with no gap after the last.
        symbol->setX(i * (symbol->width() + GAP));
    }
    // The row shrinks when it is too high but is not enlarged: 80 in an area of 40 gives a scale
    // of 0.5.
    if (row->height() > area.height)
        row->setScale(area.height / row->height());
    // Flush with the area's right edge and centred vertically, so the scale has to be settled
    // first.
    row->setPosition(area.x + area.width - row->width(), area.y + (area.height - row->height()) / 2);
    return row;
}

} // namespace vespry
