#include "slots/controls/ButtonLine.h"

#include "slots/controls/Seat.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"

#include <algorithm>

namespace vespry {

using namespace SlotsNotificationTask;

ButtonLine::ButtonLine(std::string lineSku, int lineNumber, TexturePtr texture, TexturePtr spotlight)
    : CButtonExtended(std::move(texture)), mLineSku(std::move(lineSku)), mLineNumber(lineNumber) {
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

void ButtonLine::onTouch(TouchEvent& event) {
    CButtonExtended::onTouch(event);
    if (mSpotlight && !mIsSpinning)
        mSpotlight->setVisible(mIsOver);
}

void ButtonLine::onTrigger() {
    CButtonExtended::onTrigger();
    setSelected(true);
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
    setSelected(Seat::state().betLines >= mLineNumber);
}

} // namespace vespry
