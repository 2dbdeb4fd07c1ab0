/*
 * Queues popups and opens them above a dimming quad. Incoming popups land in one of two queues.
 * Each extendedUpdate drops disposed entries, counts the delays down, opens at most one popup,
 * updates the top of mOpenedStack and takes that popup off once it is no longer open or is
 * disposed. Closing is therefore a request: onClose is called on a popup, but it stays on the
 * stack until a later pass finds it on top. The canvas, the stack and the quad have to change
 * together, which is the work of openPopup and takeOffTopPopup.
 */
#include "core/popup/CPopupMng.h"

#include "core/component/CComponentName.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/PopupNotificationData.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"

#include <algorithm>
#include <fmt/core.h>

namespace vespry {

namespace {

constexpr double DIM_ALPHA = 0.45;
constexpr double DIM_TIME = 0.2;
constexpr double UNDIM_TIME = 0.1;

} // namespace

CPopupMng::CPopupMng() : CDrawable(CComponentName::POPUP_MNG) {
    on(CNotificationTask::ENQUEUE_POPUP,
       [this](const PopupNotificationData& data) { enqueuePopup(data.popup(), data.stack(), data.delay()); });
    // Empties the ordinary queue only; popups waiting to be stacked still open.
    on(CNotificationTask::POPUP_REMOVE_ENQUEUED, [this] { mOpeningQueue.clear(); });
}

CPopupMng::~CPopupMng() {
    // The counter is shared by all managers, so one that goes away with popups still open takes
    // its own share back out.
    smPopupCnt -= static_cast<int>(mOpenedStack.size());
}

void CPopupMng::extendedInit() {
    mLayer = CLayerMng::LAYER_POPUP;
    mLayerAlign = CLayerMng::CENTER;
    mCanvas = create<Sprite>();
    mScreenLock = create<Quad>(1, 1, BLACK);
    mScreenLock->setName("popup_screen_lock");
    mScreenLock->setAlpha(0);
    mScreenLockTween = create<Tween>();
    fitScreenLock();
    completeBuild();
}

void CPopupMng::extendedBegin() {
    CDrawable::extendedBegin();
    fitScreenLock();
}

void CPopupMng::extendedUpdate(int dt) {
    for (Queue* queue : {&mStackableQueue, &mOpeningQueue}) {
        std::erase_if(*queue, [](const CPopupQueueData& entry) { return entry.popup->isDisposed(); });
        // Every entry counts down at once, even while another popup is open, so a delay runs from
        // the moment of enqueuing and not from the popup before it.
        for (CPopupQueueData& entry : *queue)
            entry.delay = std::max(entry.delay - dt, 0);
    }
    openNextPopup();
    if (mOpenedStack.empty())
        return;

    // The early return above keeps size() - 1 from wrapping round on an empty stack.
    for (std::size_t index = UPDATE_ALL_POPUPS ? 0 : mOpenedStack.size() - 1; index < mOpenedStack.size(); ++index)
        mOpenedStack[index]->update(dt);
    const CPopup& focus = *mOpenedStack.back();
    if (!focus.isOpen() || focus.isDisposed())
        takeOffTopPopup();
}

void CPopupMng::resize() {
    fitScreenLock();
    for (const auto& popup : mOpenedStack)
        popup->resize();
}

bool CPopupMng::anyOpen(Filter matches) const {
    return std::ranges::any_of(mOpenedStack, [matches](const auto& popup) { return matches(popup.get()); });
}

bool CPopupMng::anyEnqueued(Filter matches) const {
    const auto waits = [matches](const CPopupQueueData& entry) {
        // A disposed entry stays queued until the next update sweeps it out, so it must not count
        // as waiting here.
        return !entry.popup->isDisposed() && matches(entry.popup.get());
    };
    return std::ranges::any_of(mOpeningQueue, waits) || std::ranges::any_of(mStackableQueue, waits);
}

void CPopupMng::closeMatching(Filter matches, bool all) {
    for (const auto& popup : mOpenedStack) {
        if (popup->isDisposed() || !matches(popup.get()))
            continue;
        popup->onClose();
        if (!all)
            return;
    }
}

void CPopupMng::enqueuePopup(std::shared_ptr<CPopup> popup, bool stack, int delay) {
    if (!popup) {
        trace("Enqueued null popup object.");
        return;
    }
    // Runs before the push, so the pending count leaves the new popup out, and before the move,
    // which empties the pointer.
    if (!stack)
        trace("enqueue", *popup);
    (stack ? mStackableQueue : mOpeningQueue).push_back({delay, std::move(popup)});
}

// While anything waits to be stacked, the ordinary queue stands still. A stackable popup opens on
// an empty stack or over a top popup that has reached STATE_OPENED; an ordinary one needs an empty
// stack. Only the front entry is looked at: with delays of 500 and 0, the second waits for the
// first.
void CPopupMng::openNextPopup() {
    const bool stacking = !mStackableQueue.empty();
    Queue& queue = stacking ? mStackableQueue : mOpeningQueue;
    const bool hasRoom = mOpenedStack.empty() || (stacking && mOpenedStack.back()->getState() == CPopup::STATE_OPENED);
    if (!hasRoom || queue.empty() || queue.front().delay > 0)
        return;
    const auto popup = std::move(queue.front().popup);
    queue.pop_front();
    openPopup(popup);
}

void CPopupMng::openPopup(const std::shared_ptr<CPopup>& popup) {
    mCanvas->addChild(popup);
    popup->open();
    mOpenedStack.push_back(popup);

    Tween& dimming = fadeScreenLock(DIM_ALPHA, DIM_TIME);
    if (popup->getOpenEffect() == CPopup::OPEN_EFFECT_NONE)
        dimming.finish();
    putScreenLockUnderTopPopup();
    trace("open", *popup);
    ++smPopupCnt;
}

void CPopupMng::takeOffTopPopup() {
    // This copy keeps the popup alive through the removal and the trace, after the stack has let
    // go of it.
    const auto popup = std::move(mOpenedStack.back());
    mOpenedStack.pop_back();
    mCanvas->removeChild(popup);
    trace("close", *popup);
    if (mOpenedStack.empty())
        fadeScreenLock(0, UNDIM_TIME).onComplete(lifetime(), [this] { mScreenLock->removeFromParent(); });
    else
        putScreenLockUnderTopPopup();
    // Counted down before the notification, so that whoever reacts to it reads the lower
    // getPopupCnt.
    --smPopupCnt;
    send(CNotificationTask::POPUP_CLOSED);
}

void CPopupMng::fitScreenLock() {
    const CLayerMng& layers = CLayerMng::getInstance();
    mScreenLock->setSize(layers.getStageWidth(), layers.getStageHeight());
    // Centres the quad on the layer area: with a layer width of 760 and a stage width of 1000, x
    // is -120 and the quad reaches to 880.
    mScreenLock->setPosition((layers.getWidth() - layers.getStageWidth()) / 2,
                             (layers.getHeight() - layers.getStageHeight()) / 2);
}

Tween& CPopupMng::fadeScreenLock(double alpha, double seconds) {
    // One tween serves both directions, so a fade still under way is brought to its end before the
    // tween is reset.
    mScreenLockTween->finish();
    mScreenLockTween->reset(mScreenLock, seconds).fadeTo(alpha);
    Engine::current().clock().add(mScreenLockTween);
    return *mScreenLockTween;
}

// With A and B open and C just added, the order A, lock, B, C becomes A, B, C, lock and then A, B,
// lock, C.
void CPopupMng::putScreenLockUnderTopPopup() {
    // By order rather than by index, which would be off once an owner has taken a covered popup off the canvas.
    mCanvas->addChild(mScreenLock);
    mCanvas->moveToTop(mOpenedStack.back());
}

void CPopupMng::trace(std::string_view action, const CPopup& popup) {
    trace(fmt::format("{} {} | pending: {} | opened: {}", action, popup.getName(), mOpeningQueue.size(),
                      mOpenedStack.size()));
}

void CPopupMng::trace(std::string description) {
    const auto data = pooled();
    data->name = getName();
    data->description = std::move(description);
    send(CNotificationTask::TRACE, data);
}

} // namespace vespry
