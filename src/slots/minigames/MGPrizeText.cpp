/*
 * Shows a prize on an item whose own scale and flips would distort it. The constructor keeps the
 * area's signed scale, `conceal` shrinks the text to nothing, and `reveal` tweens it to the
 * inverse of that scale.
 */
#include "slots/minigames/MGPrizeText.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutArea.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/minigames/MGUtils.h"
#include "slots/notification/SlotsEffectsConstants.h"

namespace vespry {
namespace {

int prizeFontSize() {
    constexpr int DEVICE_SIZE = 40;
    constexpr int BROWSER_SIZE = 60;
    return Config::BROWSER ? BROWSER_SIZE : DEVICE_SIZE;
}

} // namespace

// The box is twice as wide as the area to give long numbers room, so `area.width` is the middle of
// it.
MGPrizeText::MGPrizeText(const CLayoutArea& area)
    : TextField(2 * area.width, area.height, "0",
                CResourceMng::getInstance().getFont(SlotsEffectsConstants::FONT_WINNING, prizeFontSize()),
                prizeFontSize()),
      mItemScale(MGUtils::signedScale(area)) {
    setName("text_prize");
    setWordWrap(false);
    setPivot(area.width, area.height / 2.0);
    setTouchable(false);
    conceal();
}

void MGPrizeText::conceal() {
    setAlpha(0);
    setScale(0);
}

Tween& MGPrizeText::reveal(int prize, bool picked) {
    setText(PKStringUtils::numberFormat(prize));
    const double size = picked ? 1 : OTHER_PRIZE_SCALE;
    // For an unpicked prize on an item scaled by -0.5 this gives 0.4 / -0.5 = -0.8, and the two
    // multiply to 0.4 again. A scale of 0 is not divided by.
    const auto undo = [size](double scale) { return scale == 0 ? size : size / scale; };
    return Engine::current()
        .clock()
        .tween(this, ANIM_RESULT_TIME, picked ? Easing::OUT_BACK : Easing::OUT)
        .scaleXTo(undo(mItemScale.x))
        .scaleYTo(undo(mItemScale.y))
        .fadeTo(1);
}

} // namespace vespry
