/*
 * Shows by its alpha whether one line counts. `CHANGE_LINES` compares the button's number with the
 * bet, and `DRAW_LINES` lights it if its sku is in the list, until a delete brings back the view
 * of the bet.
 */
#include "slots/controls/ButtonLine.h"

#include "slots/controls/Seat.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"

#include <algorithm>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// Where the picture sets its number, as shares of it: figures 6.5 high about a height of 8.3, and at most 10.5 wide
/// about the middle, in a picture 17 across.
constexpr Rect NUMBER_WORDS{3.25 / 17, 5.05 / 17, 10.5 / 17, 6.5 / 17};

} // namespace

ButtonLine::ButtonLine(std::string lineSku, int lineNumber, TexturePtr texture, TexturePtr spotlight)
    : CButtonExtended(std::move(texture)), mLineSku(std::move(lineSku)), mLineNumber(lineNumber) {
    // Alpha already tells whether the line is selected, so disabling the button must not change
    // it.
    setAlphaWhenDisabled(1);
    if (spotlight) {
        mSpotlight = mContents->addChild(create<Image>(std::move(spotlight)));
        mSpotlight->setVisible(false);
    }

    on(SPIN_START, [this] { mIsSpinning = true; });
    on(SPIN_END, [this] { mIsSpinning = false; });
    on(CHANGE_LINES, &ButtonLine::followBet);
    on(DRAW_LINES, &ButtonLine::onDrawLines);
}

std::optional<Rect> ButtonLine::wordsOnStage() const {
    return wordsOnStageOf(*content(), NUMBER_WORDS);
}

void ButtonLine::onTouch(TouchEvent& event) {
    CButtonExtended::onTouch(event);
    // During a spin the spotlight stays as it was; the first touch event after `SPIN_END` sets it
    // again.
    if (mSpotlight && !mIsSpinning)
        mSpotlight->setVisible(mIsOver);
}

void ButtonLine::onTrigger() {
    CButtonExtended::onTrigger();
    setSelected(true);
    // Line buttons answer this by reading `betLines`, so the new number must be in the state by
    // now.
    send(CHANGE_LINES);
}

void ButtonLine::onDrawLines(const CNotificationData& data) {
    const std::string action = data["action"].toText();
    if (action == "delete")
        followBet();
    else if (action == "draw")
        setSelected(std::ranges::count(data["lines"].list(), Value(mLineSku)) > 0);
}

void ButtonLine::followBet() {
    // With 5 lines bet, buttons 1 to 5 light up and 6 is faded.
    setSelected(Seat::state().betLines >= mLineNumber);
}

} // namespace vespry
