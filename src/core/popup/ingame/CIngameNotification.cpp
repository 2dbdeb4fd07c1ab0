/*
 * Builds a popup from a title, a text field and an optional picture, counts down to its own
 * closing, and reports its showing and its end to tracking. build must come before setImage, which
 * moves the text field that build creates. The timer and the tracking data are optional and may be
 * set in any order.
 */
#include "core/popup/ingame/CIngameNotification.h"

#include "base/Utf8.h"
#include "core/component/CComponentName.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace vespry {
namespace {

constexpr double BODY_WIDTH = 250;
constexpr int BODY_FONT_SIZE = 16;
constexpr int BODY_PADDING = 4;
constexpr int UNITS_PER_LINE = 30;
constexpr double IMAGE_MARGIN = 5;

/// A guess by the length of the text in 16-bit units; the type shrinks where it is wrong.
double bodyHeight(std::string_view text) {
    int units = 0;
    for (const char32_t character : Utf8::decode(text))
        units += character > 0xFFFF ? 2 : 1;
    // Always one line more than the full ones, so even an empty text gets a line. 70 units give 70
    // / 30 + 1 = 3 lines and a height of 16 * 3 + 4 = 52.
    const int lines = units / UNITS_PER_LINE + 1;
    return BODY_FONT_SIZE * lines + BODY_PADDING;
}

} // namespace

CIngameNotification::CIngameNotification(std::string_view layout)
    : CPopup(layout.empty() ? LAYOUT_AUTO_SIZE : layout, CComponentName::INGAME_NOTIFICATION) {}

void CIngameNotification::build(const std::string& title, const std::string& text, bool closeButton) {
    setTitle(title);
    CResourceMng& resources = CResourceMng::getInstance();
    mBodyText = create<TextField>(BODY_WIDTH, bodyHeight(text), text,
                                  resources.getFont(resources.getDefaultFont(), BODY_FONT_SIZE), BODY_FONT_SIZE);
    mBodyText->setAutoScale(true);
    addContentElement(mBodyText);
    if (closeButton)
        addCloseButton();
}

void CIngameNotification::setImage(std::shared_ptr<Image> image) {
    replaceImage(std::move(image));
    mImage->setX(IMAGE_MARGIN);
    // Makes room for the picture: with one 64 wide, the text starts at 5 + 64 + 5 = 74.
    mBodyText->setX(mImage->x() + mImage->width() + IMAGE_MARGIN);
    addContentElement(mImage);
}

// Null only takes the old picture away, as extendedDestroy needs; the text is not moved back.
void CIngameNotification::replaceImage(std::shared_ptr<Image> image) {
    if (mImage) {
        removeContentElement(mImage);
        mImage->dispose();
    }
    mImage = std::move(image);
}

void CIngameNotification::setTimer(double milliseconds) {
    mMsUntilClose = milliseconds;
}

void CIngameNotification::setTrackingData(std::string group, std::string event, std::optional<std::string> product) {
    mTrackingGroup = std::move(group);
    mTrackingEvent = std::move(event);
    mTrackingProduct = std::move(product);
}

void CIngameNotification::onClose(CButtonExtended* button) {
    // A call without a button must not count as a press, even when there is no close button and
    // both pointers would be null.
    if (button && button == getCloseButton().get())
        track("Closed");
    CPopup::onClose(button);
}

void CIngameNotification::extendedOpenPreAnimation() {
    track("Popup Shown");
}

void CIngameNotification::extendedUpdate(int dt) {
    // Without a timer the notification stays until something else closes it.
    if (!mMsUntilClose)
        return;
    *mMsUntilClose -= dt;
    if (*mMsUntilClose <= 0) {
        // Passes no button, so that a timeout is not tracked as "Closed" as well.
        onClose();
        track("Timeout");
    }
}

void CIngameNotification::extendedDestroy() {
    replaceImage(nullptr);
    mBodyText = nullptr;
    CPopup::extendedDestroy();
}

void CIngameNotification::track(const char* label) {
    if (mTrackingGroup.empty() || mTrackingEvent.empty())
        return;
    const auto event = pooled<CTrackingNotificationData>();
    event->group = mTrackingGroup;
    event->event = mTrackingEvent;
    event->label = label;
    if (mTrackingProduct)
        event->product = *mTrackingProduct;
    send(CNotificationTask::TRACK, event);
}

} // namespace vespry
