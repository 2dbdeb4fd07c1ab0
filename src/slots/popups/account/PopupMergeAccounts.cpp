#include "slots/popups/account/PopupMergeAccounts.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

void PopupMergeAccounts::build(const Value& /*accounts*/) {
    constexpr char NO_FIGURE[] = "buuuu";
    constexpr double BACK_FONT_SIZE = 14;
    CLayoutComposer composer("MergeAccounts", CResourceConstants::GROUP_POPUPS);
    for (const char* element : {"text_info1", "text_info2"})
        addContentElement(composer.getTextField(element, NO_FIGURE));
    for (const auto& [panel, suffix] : {std::pair{"account_01", ""}, {"account_02", "_01"}}) {
        addContentElement(composer.getImageWithoutPooling(panel));
        for (const char* figure : {"text_coins", "text_powerup", "text_experience"})
            addContentElement(composer.getTextField(std::string(figure) + suffix, NO_FIGURE));
    }

    addCloseButton(CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD,
                   BACK_FONT_SIZE);
    addChoice("btn_fb_connect", "btn_large_facebook", "Facebook", Platform::FACEBOOK);
    addChoice("btn_common_l", "btn_large", "Game Center", Platform::IOS);
    finishBuild();
}

void PopupMergeAccounts::addChoice(const std::string& element, const std::string& skin, std::string_view label,
                                   const char* platform) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const auto choose = [this, platform] {
        send(SERVER_MERGE_ACCOUNTS_CONFIRM, {{"platform", platform}});
        onClose();
    };
    addButton(library.getButton(element, "txt_" + element, skin), label, choose, SlotsSoundList::FX_CLICK);
}

} // namespace vespry
