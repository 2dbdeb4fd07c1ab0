/*
 * Gives reward popups their animated backdrop and their way of sharing. A subclass asks whether
 * sharing is possible and, if so, adds the button; its press gathers the caption's arguments,
 * publishes the post and closes the popup.
 */
#include "slots/popups/rewards/RewardPopup.h"

#include "core/definitions/CRulesFacade.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/IExternalConnector.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CFeedNotificationData.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/popups/rewards/Celebration.h"
#include "slots/rules/SlotsFeedDefinition.h"
#include "texts/common.h"

namespace vespry {

bool RewardPopup::canShare() {
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    return connector && connector->isLoggedWith(Platform::FACEBOOK);
}

void RewardPopup::addShareButton(std::string feedSku, std::function<std::vector<std::string>()> captionArguments) {
    const auto button =
        addFooterButton("btn_large_social", CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_SHARE),
                        [this, feedSku, captionArguments] { share(feedSku, captionArguments()); });
    button->setName("Share");
}

void RewardPopup::share(const std::string& feedSku, const std::vector<std::string>& captionArguments) {
    if (const auto feed = findDef<SlotsFeedDefinition>(feedSku)) {
        const auto post = pooled<CFeedNotificationData>();
        post->fromDef(*feed);
        // The definition's caption is a template, so the post must be filled from it before this
        // line replaces it with the finished text.
        post->caption = CTextMng::getInstance().getTextWith(post->caption(), captionArguments);
        send(CNotificationTask::FEED_PUBLISH, post);
    }
    // Outside the condition: an unknown feed posts nothing, but the popup still closes.
    onClose();
}

void RewardPopup::buildGraphics(const std::string& bgAsset, const std::string& gradientAsset) {
    constexpr double ROOM_FOR_THE_STARS = 14;
    // Added ahead of the base class's graphics, so that it lies behind the frame.
    addChild(create<Celebration>());
    GamePopup::buildGraphics(bgAsset, gradientAsset);
    // A smaller pivot moves the popup down, here by 14 points.
    setPivotY(pivotY() - ROOM_FOR_THE_STARS);
}

} // namespace vespry
