/*
 * Asks the player for a rating and, outside the browser, opens the reviews page of the app in
 * Apple's store. In the browser the accept button just closes the popup.
 */
#include "slots/popups/notices/PopupRateUs.h"

#include "base/Url.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "engine/text/TextField.h"
#include "platform/Runtime.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsStringUtils.h"

namespace vespry {

PopupRateUs::PopupRateUs() : GamePopup(SlotsComponentName::POPUP_RATE_US) {}

void PopupRateUs::build() {
    using SlotsStringUtils::getText;
    CLayoutComposer composer("PopupIdleLayout", CResourceConstants::GROUP_POPUPS);
    addContentElement(fittedPicture(composer, "area_image", "image_rate_us", ResourceConstants::GROUP_POPUPS_TEMPORAL));
    addContentElement(composer.getTextField("text_idle", getText("TID_GEN_RATE_US_POPUP_BODY")));
    setTitle(getText("TID_GEN_RATE_US_POPUP_TITLE"));
    addCloseButton();
    addFooterButton(SKIN_ACCEPT, getText("TID_GEN_BUTTON_I_WILL"), [this] { onRate(); });
    finishBuild();
    centerOnScreen();
}

void PopupRateUs::onRate() {
    // The app's id is appended directly, so the text has to end with "id=".
    constexpr char REVIEWS_PAGE[] =
        "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=";
    if (Config::BROWSER) {
        onClose();
        return;
    }
    // The reviews are on the host of the store's other pages.
    const std::string& store = Config::STORE_URL_APPLE;
    // Keeps the scheme and host: the search for the next slash starts behind the double one. With
    // "//" at position 6 it starts at 8, and a slash found at 24 leaves the first 24 characters.
    // If none follows, the whole text is kept.
    const std::string host = store.substr(0, store.find('/', store.find("//") + 2));
    Runtime::current().openAddress(host + REVIEWS_PAGE + Config::APP_ID_APPLE);
}

} // namespace vespry
