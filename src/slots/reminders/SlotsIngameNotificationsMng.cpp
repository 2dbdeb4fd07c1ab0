/*
 * Turns game events into notifications in the queue. Share offers and power-up reminders are first
 * made into a data object, then sent as SLOTS_PUSH_NOTIFICATION_OPEN, the same event that
 * ready-made notifications use. One handler of that event builds the popup, gives it a button and
 * enqueues it. Pressing the button later runs the callback stored in the data, which publishes,
 * activates or opens the shop and closes the popup.
 */
#include "slots/reminders/SlotsIngameNotificationsMng.h"

#include "core/display/PKDrawingUtils.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CFeedNotificationData.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/PowerupReminders.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/Profile.h"
#include "slots/reminders/SlotsIngameNotification.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/SlotsFeedDefinition.h"
#include "texts/common.h"

#include <fmt/format.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace FeedShares;
using namespace SlotsNotificationTask;

// Taken off on both sides: a label area of 100 by 40 shrinks to 94 by 24.
constexpr Point LABEL_INSET{3, 8};
constexpr double FEED_PICTURE_SIZE = 90;

// The kinds for which offerShare installs its own button action; with another kind the offer keeps
// the callback it was created with.
bool isShareKind(const std::string& kind) {
    return kind == SHARE_FREE_SPINS || kind == SHARE_MINIGAME || kind == SHARE_BIG_WIN || kind == SHARE_FIVE_IN_A_ROW;
}

/// Blank until the picture has come, and for good if it never does.
std::shared_ptr<Image> loadFeedPicture(const SlotsFeedDefinition& feed, const ValueMap& imageParams) {
    // The URL takes its placeholders as text, so the values are converted first, whatever their
    // type.
    OrderedMap<std::string> placeholders;
    for (const auto& [key, value] : imageParams)
        placeholders.set(key, value.toText());
    auto picture = PKDrawingUtils::fillRectImage(FEED_PICTURE_SIZE, FEED_PICTURE_SIZE, WHITE, 0);
    // The loader is given the very image that is returned, so a texture that comes later shows in
    // a popup already built.
    CResourceMng::getInstance().getTextureExternal(feed.getImageURL(placeholders), picture);
    return picture;
}

} // namespace

// The handlers for offers and reminders both rely on the third one, which shows what they send.
SlotsIngameNotificationsMng::SlotsIngameNotificationsMng() {
    on(LAUNCH_FEED_POPUP, &SlotsIngameNotificationsMng::offerShare);
    on(LAUNCH_PUSH_NOTIFICATION, &SlotsIngameNotificationsMng::remindOfPowerups);
    on(SLOTS_PUSH_NOTIFICATION_OPEN, &SlotsIngameNotificationsMng::openSlotsNotification);
}

void SlotsIngameNotificationsMng::openSlotsNotification(const CIngameNotificationData& request) {
    // The layout is chosen at creation, so the jackpot entry has to be in the request from the
    // start.
    const auto notification =
        create<SlotsIngameNotification>(request["jackpot"].truthy() ? SlotsIngameNotification::RESOURCE_ASSET_JACKPOT
                                                                    : SlotsIngameNotification::RESOURCE_ASSET);
    fillIn(*notification, request);
    // A request may yield no button; the notification is then enqueued without one.
    if (const auto button = makeButton(request)) {
        const Rect label = button->textBounds();
        // The position moves in by one inset and the size shrinks by two, which keeps the label
        // area centred where it was.
        button->setTextBounds({label.x + LABEL_INSET.x, label.y + LABEL_INSET.y, label.width - 2 * LABEL_INSET.x,
                               label.height - 2 * LABEL_INSET.y});
        button->setText(request.buttonText());
        button->setTrigger(request.buttonCallback());
        notification->setButton(button);
    }
    finishAndEnqueue(notification, request);
}

void SlotsIngameNotificationsMng::offerShare(const CNotificationData& request) {
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    // A share needs a Facebook login, so without one the offer is dropped before anything is
    // loaded.
    if (!connector || !connector->isLoggedWith(Platform::FACEBOOK))
        return;
    // An unknown sku ends the offer without a popup.
    const auto feed = findDef<SlotsFeedDefinition>(request["sku"].toText());
    if (!feed)
        return;

    const auto offer = SlotsNotificationDataFactory::getFeedIngameNotificationObject(*feed);
    if (const std::string kind = request["callback"].toText(); isShareKind(kind)) {
        // The callback runs after this method has returned, so it holds copies of feed, kind and
        // figure rather than a reference to the request. It also holds this manager by plain
        // pointer, so the manager must still exist when the button is pressed.
        offer->buttonCallback = [this, feed, kind, figure = request["callbackParams"]["figure"].toInt()] {
            share(*feed, kind, figure);
        };
    }
    offer->buttonCustomParams() = request["callbackParams"].map();
    offer->image = loadFeedPicture(*feed, request["imageParams"].map());
    // The 0 is the fallback for a request without a usable delay.
    offer->delay = request["delay"].toNumber(0);
    send(SLOTS_PUSH_NOTIFICATION_OPEN, offer);
}

// Needs a profile and a game in place, as it takes the player's and the machine's names from them.
void SlotsIngameNotificationsMng::share(const SlotsFeedDefinition& feed, const std::string& kind, int figure) {
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    const std::string player = persistence.getProfile()->getPlayerNameShort();
    const bool fiveInARow = kind == SHARE_FIVE_IN_A_ROW;

    const auto post = pooled<CFeedNotificationData>();
    post->fromDef(feed);
    // The definition supplies the caption as a text to look up. The finished text replaces it,
    // with the player's name filled in first and third and the machine's name second.
    post->caption =
        CTextMng::getInstance().getText(post->caption(), player, persistence.getGame()->getNameToDisplay(), player);
    // Each figure has its own picture, numbered with two digits: figure 7 asks for "07", figure 12
    // for "12". The other kinds keep the post as the definition filled it.
    if (fiveInARow)
        post->imageURL = feed.getImageURL({{"%FIGURE_IDX%", fmt::format("{:02}", figure)}});
    send(FEED_PUBLISH, post);
    send(INGAME_NOTIFICATION_CLOSE);

    // A five in a row sends no tracking event from here.
    if (!fiveInARow) {
        const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
        event->group = PKMetricsConstants::GROUP_SOCIAL;
        event->event = PKMetricsConstants::EVENT_FEED;
        event->label = PKMetricsConstants::LABEL_SENT;
        event->product = feed.getSku();
        send(TRACK, event);
    }
}

void SlotsIngameNotificationsMng::remindOfPowerups(const CNotificationData& request) {
    using namespace TextIDs;
    const auto reminder = SlotsNotificationDataFactory::getIngameNotificationObject();
    // Captures by reference, which is fine only because it is called within this method. The
    // button callbacks below run later and therefore capture nothing but the manager.
    const auto setTexts = [&](int title, int body, int button) {
        const CTextMng& texts = CTextMng::getInstance();
        reminder->title = texts.getText(title);
        reminder->text = texts.getText(body);
        reminder->buttonText = texts.getText(button);
    };
    if (request["id"] == PowerupReminders::REMINDER_POWERUP_ACTIVATE) {
        setTexts(TID_GEN_POWERUP_REMINDER_POPUP_TITLE1, TID_GEN_POWERUP_REMINDER_POPUP_BODY1,
                 TID_GEN_POWERUP_REMINDER_POPUP_BUTTON1);
        reminder->buttonCallback = [this] {
            send(POWERUP_ACTIVATE);
            send(INGAME_NOTIFICATION_CLOSE);
        };
    } else if (request["id"] == PowerupReminders::REMINDER_POWERUP_BUY) {
        setTexts(TID_GEN_POWERUP_REMINDER_POPUP_TITLE2, TID_GEN_POWERUP_REMINDER_POPUP_BODY2,
                 TID_GEN_POWERUP_REMINDER_POPUP_BUTTON2);
        // Closes the popup before asking for the shop, which opens on its power-up tab.
        reminder->buttonCallback = [this] {
            send(INGAME_NOTIFICATION_CLOSE);
            send(OPEN_SHOP, {{"tab", ShopTab::POWERUPS}});
        };
    } else {
        // Another id has no texts or action here, so nothing is sent.
        return;
    }
    reminder->image = CResourceMng::getInstance().getImage("btn_powerup", ResourceConstants::GROUP_COMMON_MACHINE);
    reminder->delay = request["delay"].toNumber(0);
    send(SLOTS_PUSH_NOTIFICATION_OPEN, reminder);
}

} // namespace vespry
