/*
 * Stacks rows downwards with a running y position and closes the gap when one is taken away.
 * `fadeOut` starts a tween that dims the row and moves those after it, and `onFaded` drops the row
 * at the end. The order of `mContainers` is the order on screen, which the sliding relies on.
 */
#include "slots/social/InboxList.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/social/RequestContainer.h"

#include <algorithm>

namespace vespry {

void InboxList::clear() {
    // The tweens go first, since their steps hold plain references to the rows.
    for (const auto& row : mContainers)
        Engine::current().clock().removeTweens(*row);
    mContainers.clear();
    removeAllContentElements();
    scrollToStart();
    mNextY = 0;
}

// With heights 50 and 60, the first two rows sit at 0 and 50, and the next starts at 110.
void InboxList::append(const std::shared_ptr<RequestContainer>& row) {
    row->setY(mNextY);
    mNextY += row->height();
    mContainers.push_back(row);
    addContentElement(row);
}

std::shared_ptr<RequestContainer> InboxList::getRequestContainer(std::string_view requestId) const {
    const auto found = std::ranges::find(mContainers, requestId, &RequestContainer::getRequestId);
    return requestId.empty() || found == mContainers.end() ? nullptr : *found;
}

void InboxList::fadeOut(const std::shared_ptr<RequestContainer>& row) {
    AnimationClock& clock = Engine::current().clock();
    if (clock.containsTweens(*row))
        return;
    // Its request has been answered, and must not be answered again.
    row->setTouchable(false);
    const auto step = [this, &fading = *row, height = row->height()](double alpha) {
        // Only the change since the last step is applied: at height 100, going from alpha 1 to
        // 0.75 moves the rows by -25. Several fades can therefore run at once and add up.
        const double shift = height * (alpha - fading.alpha());
        fading.setAlpha(alpha);
        bool below = false;
        for (const auto& other : mContainers) {
            if (below)
                other->setY(other->y() + shift);
            below = below || other.get() == &fading;
        }
    };
    clock.tween(row, FADE_SECONDS, Easing::IN_OUT).run(1, 0, step).onComplete(lifetime(), [this, &fading = *row] {
        onFaded(fading);
    });
}

void InboxList::onFaded(RequestContainer& row) {
    removeContentElement(row);
    row.dispose();
    // Erasing comes last, as it may release the last reference to `row`.
    std::erase_if(mContainers, [&row](const auto& other) { return other.get() == &row; });
    // The list may now end above the lower edge of the view.
    if (!mScrolling)
        glideBack();
}

} // namespace vespry
