/*
 * Shows short texts that rise and fade, each in a slot that pairs a text field with its tween. A
 * request takes the first slot whose tween is complete, or adds one, so the list grows only to the
 * largest number of texts shown at once.
 */
#include "slots/effects/GoingUpFeedback.h"

#include "base/Numbers.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "slots/effects/EffectSupport.h"
#include "slots/notification/EffectNotificationData.h"

#include <algorithm>
#include <cmath>

namespace vespry {
namespace {

constexpr double DEFAULT_RISE_SECONDS = 2;

// A given text wins over the value. A value of NaN means there is no number, and the text stays
// empty.
std::string feedbackText(const EffectNotificationData& request) {
    if (!request.text().empty() || std::isnan(request.value()))
        return request.text();
    return numberToText(request.value());
}

} // namespace

void GoingUpFeedback::show(const EffectNotificationData& request) {
    const auto& [text, tween] = freeSlot();
    const double line = request.fontSize();
    text->setSize(request.size(), 2 * line);
    text->setPosition(request.beginPosition() - Point{request.size() / 2, line});
    text->setAlpha(1);
    text->setFontName(request.fontName());
    text->setFontSize(line);
    text->setColor(request.color());
    text->setText(feedbackText(request));
    request.container()->addChild(text);

    tween->reset(text, request.time() > 0 ? request.time() : DEFAULT_RISE_SECONDS,
                 findEasing(request.transition()).value_or(Easing::IN_BACK));
    tween->fadeTo(0).yTo(text->y() - line).setDelay(request.delay());
    tween->onComplete(text->lifetime(), [shown = text.get()] { shown->removeFromParent(); });
    EffectSupport::clock().add(tween);
}

// The reference holds only until the next call, since adding a slot may move the others in memory.
GoingUpFeedback::Slot& GoingUpFeedback::freeSlot() {
    const auto free = std::ranges::find_if(mSlots, [](const Slot& slot) { return slot.tween->isComplete(); });
    Slot& slot = free == mSlots.end() ? mSlots.emplace_back() : *free;
    // A text goes down with a container that is disposed while it rises.
    if (!slot.text || slot.text->isDisposed()) {
        slot.text = create<TextField>(0, 0);
        slot.text->setTouchable(false);
    }
    return slot;
}

void GoingUpFeedback::finishAll() {
    for (const Slot& slot : mSlots)
        slot.tween->finish();
}

} // namespace vespry
