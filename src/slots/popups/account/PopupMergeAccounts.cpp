/*
 * Fills two panels with the figures of two accounts and offers one button for each platform. A
 * choice sends the confirmation with the platform's name and then closes the popup, while the back
 * button sends no choice. Missing accounts and figures show as a dash, so an incomplete request
 * still gives a full popup.
 */
#include "slots/popups/account/PopupMergeAccounts.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"
#include "texts/popups.h"

#include <tuple>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

/// What a figure shows when the request does not give it.
constexpr char UNKNOWN_FIGURE[] = "-";

// Zero is a real amount and is formatted as a number; an absent one becomes the dash.
std::string figure(const Value& amount) {
    return amount.isNone() ? UNKNOWN_FIGURE : PKStringUtils::numberFormat(amount.toNumber(0), 0);
}

/// A count, or the counts by power-up as the profile answer gives them.
std::string powerupsFigure(const Value& powerups) {
    // A plain count, or none at all, is treated like the other figures.
    if (!powerups.isMap())
        return figure(powerups);
    // Counts of 2 and 3 for two power-ups show as 5. An empty map shows 0 and not the dash,
    // because the answer was given.
    double total = 0;
    for (const auto& [sku, count] : powerups.map())
        total += count.toNumber(0);
    return PKStringUtils::numberFormat(total, 0);
}

} // namespace

void PopupMergeAccounts::build(const Value& accounts) {
    constexpr double BACK_FONT_SIZE = 14;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("MergeAccounts", CResourceConstants::GROUP_POPUPS);
    addContentElement(composer.getTextField("text_info1", texts.getText(TextIDs::TID_VESPRY_MERGE_ACCOUNTS_INFO)));
    addContentElement(composer.getTextField("text_info2", texts.getText(TextIDs::TID_VESPRY_MERGE_ACCOUNTS_CHOOSE)));
    // The social network's account comes first, as its button does.
    const ValueList& listed = accounts.list();
    // Each entry holds the panel's image, the suffix of its text fields and the account's place in
    // the list: the second panel fills "text_coins_01" from entry 1.
    for (const auto& [panel, suffix, index] : {std::tuple{"account_01", "", 0U}, {"account_02", "_01", 1U}}) {
        // With one account listed, index 1 is not below the size 1, so the second panel gets an
        // empty value.
        const Value account = index < listed.size() ? listed[index] : Value();
        addContentElement(composer.getImageWithoutPooling(panel));
        addContentElement(composer.getTextField(std::string("text_coins") + suffix, figure(account["coins"])));
        addContentElement(
            composer.getTextField(std::string("text_powerup") + suffix, powerupsFigure(account["powUps"])));
        addContentElement(composer.getTextField(std::string("text_experience") + suffix, figure(account["exp"])));
    }

    setTitle(texts.getText(TextIDs::TID_VESPRY_MERGE_ACCOUNTS_TITLE));
    addCloseButton(texts.getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD, BACK_FONT_SIZE);
    addChoice("btn_fb_connect", "btn_large_facebook", "Facebook", Platform::FACEBOOK);
    addChoice("btn_common_l", "btn_large", "Game Center", Platform::IOS);
    finishBuild();
}

void PopupMergeAccounts::addChoice(const std::string& element, const std::string& skin, std::string_view label,
                                   const char* platform) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    // The pointer is captured without copying its text, so `platform` must outlive the button.
    const auto choose = [this, platform] {
        send(SERVER_MERGE_ACCOUNTS_CONFIRM, {{"platform", platform}});
        onClose();
    };
    // The lettering's element is named after the button's: "btn_common_l" goes with
    // "txt_btn_common_l".
    addButton(library.getButton(element, "txt_" + element, skin), label, choose, SlotsSoundList::FX_CLICK);
}

} // namespace vespry
