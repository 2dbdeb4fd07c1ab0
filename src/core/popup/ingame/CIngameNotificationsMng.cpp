/*
 * Turns requests into notifications and runs them through one queue, whose front is the only one
 * that may open. A request is filled in, given its button and options, and enqueued;
 * extendedUpdate then counts down the delays, updates the notifications that are due, removes the
 * closed ones and opens the next. Everything that leaves the queue goes through remove, which also
 * destroys it.
 */
#include "core/popup/ingame/CIngameNotificationsMng.h"

#include "base/Numbers.h"
#include "core/component/CComponentName.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CIngameNotificationData.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/ingame/CIngameNotification.h"
#include "core/resources/CResourceMng.h"

#include <algorithm>

namespace vespry {

CIngameNotificationsMng::CIngameNotificationsMng() : CDrawable(CComponentName::INGAME_NOTIFICATIONS_MNG) {
    using namespace CNotificationTask;
    on(INGAME_NOTIFICATION_OPEN, &CIngameNotificationsMng::openNotification);
    // The two close messages only ask notifications to close and leave their removal to
    // extendedUpdate. A change of screen removes them at once.
    on(INGAME_NOTIFICATION_CLOSE, [this] { closeNotifications(/*waitingToo=*/false); });
    on(INGAME_NOTIFICATION_CLOSE_ALL, [this] { closeNotifications(/*waitingToo=*/true); });
    on(FLOW_CHANGE_STATE, [this] { dropAll(); });
}

void CIngameNotificationsMng::extendedInit() {
    CDrawable::extendedInit();
    mCanvas = create<Sprite>();
    mLayer = CLayerMng::LAYER_POPUP;
    completeBuild();
}

void CIngameNotificationsMng::extendedBegin() {
    CDrawable::extendedBegin();
    // The dialogs share the area, and whichever canvas came last would lie on top. At the bottom, the notifications
    // are covered by a dialog and its screen lock, whenever either began.
    if (Sprite* area = mCanvas->parent())
        area->setChildIndex(mCanvas, 0);
}

void CIngameNotificationsMng::extendedUnbuild() {
    // The notifications leave the canvas before it is released.
    dropAll();
    releaseCanvas();
}

void CIngameNotificationsMng::resize() {
    // Waiting notifications are resized too, as they are already built.
    for (const auto& notification : notifications())
        notification->resize();
}

void CIngameNotificationsMng::openNotification(const CIngameNotificationData& request) {
    const auto notification = create<CIngameNotification>(request.layout());
    fillIn(*notification, request);
    notification->addButton(makeButton(request), request.buttonText(), request.buttonCallback());
    finishAndEnqueue(notification, request);
}

// Must run before finishAndEnqueue, whose setImage needs the text field that build creates here.
void CIngameNotificationsMng::fillIn(CIngameNotification& notification, const CIngameNotificationData& request) {
    notification.setMessageCenter(messageCenter());
    notification.setPosition(request["x"].toNumber(0), request["y"].toNumber(0));
    notification.build(request.title(), request.text(), request.closeButtonActive());
}

std::shared_ptr<CButtonExtended> CIngameNotificationsMng::makeButton(const CIngameNotificationData& request) {
    if (request.buttonAsset().empty() || request.buttonAssetGroup().empty() || !request.buttonCallback())
        return nullptr;
    CResourceMng& resources = CResourceMng::getInstance();
    auto button = create<CButtonExtended>(resources.getTexture(request.buttonAsset(), request.buttonAssetGroup()));
    button->setName("btn_action");
    button->setFontName(resources.getFont(request.buttonFontName(), request.buttonFontSize()));
    button->setFontSize(request.buttonFontSize());
    button->setFontColor(request.buttonFontColor());
    for (const auto& [key, value] : request.buttonCustomParams())
        button->setCustomParam(key, value);
    return button;
}

void CIngameNotificationsMng::finishAndEnqueue(const std::shared_ptr<CIngameNotification>& notification,
                                               const CIngameNotificationData& request) {
    if (const auto image = request.image())
        notification->setImage(image);
    // A timeout that is missing or 0 sets no timer.
    if (const double timeout = request["timeout"].toNumber(0); timeout != 0)
        notification->setTimer(timeout);
    // 0 means that the request names no effect, and the popup keeps its own. The same holds for
    // closing below.
    if (request.openEffect() != 0)
        notification->setOpenEffect(static_cast<CPopup::OpenEffect>(request.openEffect()));
    if (request.closeEffect() != 0)
        notification->setCloseEffect(static_cast<CPopup::CloseEffect>(request.closeEffect()));
    notification->setTrackingData(request.trackingGroup(), request.trackingEvent(), request.trackingProduct.optional());
    notification->finishBuild();
    // Comes last, because it may open the notification at once, which has to be complete by then.
    enqueueNotification(notification, toInt(request.delay()));
}

void CIngameNotificationsMng::enqueueNotification(std::shared_ptr<CIngameNotification> notification, int delayMs) {
    // Opens at once only if nothing is queued, whether open or still delayed; otherwise
    // extendedUpdate opens it when it reaches the front. The check must precede the push, or the
    // queue would never be empty.
    if (mQueue.empty() && delayMs <= 0)
        notification->open();
    // A negative delay is stored as 0, since the front opens only at exactly 0.
    mQueue.push_back({std::max(0, delayMs), std::move(notification)});
}

void CIngameNotificationsMng::extendedUpdate(int dt) {
    std::vector<std::shared_ptr<CPopup>> closed;
    // Goes by index and holds its own pointer, because an update may close a notification, which
    // may enqueue another; a growing vector would invalidate iterators and references.
    for (std::size_t i = 0; i < mQueue.size(); ++i) {
        if (mQueue[i].delay > 0) {
            // Stops at 0: a delay of 100 with frames of 40 goes 60, 20, 0. The frame that ends the
            // wait does not update the notification yet.
            mQueue[i].delay = std::max(0, mQueue[i].delay - dt);
            continue;
        }
        const auto notification = mQueue[i].popup;
        notification->update(dt);
        if (notification->getState() == CPopup::STATE_CLOSED)
            closed.push_back(notification);
        else if (!notification->parent())
            mCanvas->addChild(notification);
    }
    // Removed only after the loop; erasing inside it would shift the entries and skip the one
    // after.
    for (const auto& notification : closed)
        remove(notification);

    // Only the front is looked at. If it has 5000 ms to wait, one behind it with no delay opens
    // only after the front has come and gone.
    if (!mQueue.empty() && mQueue.front().delay == 0 && !mQueue.front().popup->isOpen())
        mQueue.front().popup->open();
}

void CIngameNotificationsMng::closeNotifications(bool waitingToo) {
    // Works on the list as it was at the start, so a notification that a closing one brings stays
    // queued.
    for (const auto& notification : notifications()) {
        if (waitingToo || notification->isOpen())
            notification->onClose();
    }
}

void CIngameNotificationsMng::dropAll() {
    // Takes the front afresh each time until nothing is left, so that notifications enqueued by a
    // closing one go too.
    while (!mQueue.empty()) {
        const auto head = mQueue.front().popup;
        head->onClose();
        remove(head);
    }
}

// The argument must not refer to a pointer inside mQueue: erasing its entry would change or
// release it before destroy is called. Callers therefore pass copies of their own.
void CIngameNotificationsMng::remove(const std::shared_ptr<CPopup>& notification) {
    notification->removeFromParent();
    std::erase_if(mQueue, [&](const CPopupQueueData& entry) { return entry.popup == notification; });
    notification->destroy();
}

std::vector<std::shared_ptr<CPopup>> CIngameNotificationsMng::notifications() const {
    std::vector<std::shared_ptr<CPopup>> all;
    for (const auto& entry : mQueue)
        all.push_back(entry.popup);
    return all;
}

} // namespace vespry
