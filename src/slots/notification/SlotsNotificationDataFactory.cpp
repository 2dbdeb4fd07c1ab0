/*
 * Builds pooled notification payloads and fills in the game's defaults, so that callers set only
 * what differs. The in-game notifications are layered: the general builder sets place, effects,
 * timeout and button, and the feed builder starts from its result and adds texts and tracking. The
 * tracking builders differ only in the list of services they set.
 */
#include "slots/notification/SlotsNotificationDataFactory.h"

#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/display/ui/CUIMng.h"
#include "core/popup/CPopup.h"
#include "core/resources/CResourceConstants.h"
#include "core/tracking/PKMetrics.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/render/Color.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/UIConstants.h"
#include "slots/rules/SlotsFeedDefinition.h"
#include "texts/common.h"

namespace vespry::SlotsNotificationDataFactory {

namespace {

constexpr double TIMEOUT_MS = 5000;
constexpr int BUTTON_FONT_SIZE = 14;

// Places the notification by the stage width, near the right edge. Outside the browser a width of
// 1400 gives x = 1400 - 100 = 1300 and a fixed y of 2. In the browser a width of 1000 gives x =
// 1000 - 200 + 20 = 820, and y lies 8 below the reference object of the interface, which must
// therefore be in place by then.
Point notificationPosition() {
    const double width = CLayerMng::getInstance().getWidth();
    if (!Config::BROWSER)
        return {width - width / 14, 2};
    const Point anchor =
        CUIMng::getInstance().getObjectGlobalPosition(UIConstants::UI_PUSH_NOTIFICATIONS_POSITION_REFERENCE_DO);
    return {width - width / 5 + 20, anchor.y + 8};
}

} // namespace

Pooled<ProfileFlagsNotificationData> getProfileFlagsObject(std::string_view flag, bool value) {
    auto data = pooled<ProfileFlagsNotificationData>();
    // The flag is the text name of a property, "fx", "music" or "quality", and not the name of the
    // member. Only this one entry is set, as each entry present is reported as a change.
    data->set(flag, value);
    return data;
}

Pooled<CIngameNotificationData> getIngameNotificationObject() {
    auto data = pooled<CIngameNotificationData>();
    const Point position = notificationPosition();
    data->x = position.x;
    data->y = position.y;
    data->openEffect = CPopup::OPEN_EFFECT_SLIDE_FROM_TOP;
    data->closeEffect = CPopup::CLOSE_EFFECT_SLIDE_TO_TOP;
    data->timeout = TIMEOUT_MS;
    data->closeButtonActive = true;
    data->buttonAsset = Config::BROWSER ? "btn_middle" : "btn_common";
    data->buttonAssetGroup = CResourceConstants::GROUP_POPUPS;
    data->buttonFontName = ResourceConstants::FONT_GROBOLD;
    data->buttonFontSize = BUTTON_FONT_SIZE;
    data->buttonFontColor = WHITE;
    return data;
}

Pooled<CIngameNotificationData> getFeedIngameNotificationObject(const SlotsFeedDefinition& feed) {
    // Starting from the shared defaults means that a change to them reaches the feed offer too.
    auto data = getIngameNotificationObject();
    data->title = feed.getPopupTitleToDisplay();
    data->text = feed.getPopupTextToDisplay();
    data->buttonText = CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_SHARE);
    data->trackingGroup = PKMetricsConstants::GROUP_GAME;
    data->trackingEvent = "Feed Popup";
    data->trackingProduct = feed.getSku();
    return data;
}

Pooled<CTrackingNotificationData> getTrackingNotificationObject() {
    auto data = pooled<CTrackingNotificationData>();
    // An empty list is not the same as an unset one: outside the browser the entry is present and
    // names no service, while in the browser it is left unset.
    if (!Config::BROWSER)
        data->services = std::vector<int>{};
    return data;
}

Pooled<CTrackingNotificationData> getTrackingFlurryNotificationObject() {
    auto data = pooled<CTrackingNotificationData>();
    data->services = std::vector<int>{PKMetrics::METRICS_FLURRY};
    return data;
}

} // namespace vespry::SlotsNotificationDataFactory
